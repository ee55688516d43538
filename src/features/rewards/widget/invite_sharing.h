// The ways of sending an invitation: the share box with its scenarios and modes, the share sheet and the
// messenger's bot.
#pragma once

#include "base/container.h"
#include "ui/kit.h"

namespace vesk {

View smartShareCopyBox(State<int> scenario, State<bool> withLink, Text shareText);

// The system's share sheet where there is one; otherwise the user is told where the text went.
Task<void> shareInvite(Container& container, QString shareText);
Task<void> shareToTelegram(Container& container, QString code);

// Tells the user what the share sheet did instead of sharing, where it did.
void tellShareOutcome(Container& container, const struct ShareOutcome& outcome);

}  // namespace vesk
