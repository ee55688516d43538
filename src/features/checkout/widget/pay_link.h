// Opens a payment link outside the client, through the launcher that checks its scheme. A link that does not
// open is left on the clipboard.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "base/task.h"

namespace vesk {

Task<void> launchPayUrl(Container& container, QString url, Json planId, QString sessionId);

}  // namespace vesk
