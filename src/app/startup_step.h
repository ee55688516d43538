// A named step of the start-up, logged when it begins, ends and fails.
#pragma once

#include "base/clock.h"

namespace vesk {

using StepBody = std::function<Task<void>()>;

// Fails with the body's error, or with a TimeoutError after `limit`.
Task<void> initStep(Container& container, QString name, StepBody body, std::optional<Duration> limit = {});

// The same, but a failure is only logged.
Task<void> safeInitStep(Container& container, QString name, StepBody body,
                        std::optional<Duration> limit = {});

// The body of a step that only makes a service.
template <class T>
StepBody creating(Container& container, const Provider<T>& provider) {
  return [&] {
    container.get(provider);
    return readyTask();
  };
}

}  // namespace vesk
