// Success or failure as a value, for operations whose callers must look at the failure.
#pragma once

#include <tl/expected.hpp>
#include <type_traits>

#include "base/error.h"

namespace vesk {

template <class T, class E = ErrorPtr>
using Result = tl::expected<T, E>;

// The failure side of any Result: `co_return fail(ProfileFailure::notFound());`.
template <class E>
tl::unexpected<std::decay_t<E>> fail(E&& failure) {
  return tl::unexpected<std::decay_t<E>>(std::forward<E>(failure));
}

inline tl::unexpected<QString> fail(const char* message) {
  return tl::unexpected<QString>(message);
}

// Runs `action` and gives its value, or what it threw.
template <class Action, class T = std::invoke_result_t<Action&>>
Result<T> attempt(Action&& action) {
  try {
    if constexpr (std::is_void_v<T>) {
      action();
      return {};
    } else {
      return action();
    }
  } catch (...) {
    return fail(std::current_exception());
  }
}

}  // namespace vesk
