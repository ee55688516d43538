// The sheet that gives a device account an e-mail address, or merges it into the account that has it.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// Whether an address was bound, which it has then told the user. `where` goes with its client events.
Task<bool> showBindEmailSheet(Container& container, QString where);

}  // namespace vesk
