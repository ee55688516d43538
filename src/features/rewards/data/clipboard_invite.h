// The download page leaves the inviter's code and the campaign on the clipboard. The client looks for them
// once in the life of an installation.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

std::optional<QString> extractInviteCode(const QString& text);
std::optional<QString> extractSourceToken(const QString& text);

// Never throws.
Task<void> tryApplyClipboardInvite(Container& container);

}  // namespace vesk
