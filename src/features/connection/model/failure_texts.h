// A connection failure in words: for the user's dialog, and for the service's statistics.
#pragma once

#include "kestrincore/model/connection_failure.h"

namespace vesk {

inline constexpr qsizetype kLongestFailureText = 300;  // In a client event.
inline constexpr const char* kTunCancelledHint = "macos_tun_cancelled";

struct ConnectionErrorTexts {
  QString hint;  // Names the advice in reports.
  QString title;
  QString message;
};

ConnectionErrorTexts friendlyConnError(const ConnectionFailure& failure, bool rootMode);

struct FailureSummary {
  QString kind;
  QString err;
};

FailureSummary failureKindAndErr(const ConnectionFailure& failure);

}  // namespace vesk
