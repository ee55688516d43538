// Turns any error into words for the user.
#pragma once

#include "core/model/failure.h"

namespace vesk {

PresentedError errorToPair(const Translations& t, const ErrorPtr& error);

// For a dialog: the action is its title, and the error its body.
PresentedError presentError(const Translations& t, const ErrorPtr& error,
                            const std::optional<QString>& action = {});

// For a toast.
QString presentShortError(const Translations& t, const ErrorPtr& error);

// A failure as the error that these functions take.
template <std::derived_from<Error> E>
ErrorPtr asError(const E& failure) {
  return std::make_exception_ptr(failure);
}

}  // namespace vesk
