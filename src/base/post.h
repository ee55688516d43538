// The UI thread's queue of short jobs. Tasks resume through it, so finishing one never re-enters the caller.
#pragma once

#include <functional>

#include "base/owner.h"

namespace vesk {

// Runs `job` on the UI thread as soon as that is free, unless `owner` has gone by then.
// Any thread may call it, with a Lifetime that was taken on the UI thread.
void post(Lifetime owner, std::function<void()> job);

// Runs the queued jobs and those that they add. Only the event loop, the clock and tests call it.
void runPosted();

}  // namespace vesk
