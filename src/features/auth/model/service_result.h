// The outcome of an operation whose callers look at more than a text when it fails.
#pragma once

#include "base/result.h"
#include "features/control_plane/model/api_response.h"

namespace vesk {

struct ServiceRefusal {
  int status = 0;       // 0 without an answer of the service.
  Json detail;          // Mostly a text to show, sometimes an object with a code; null when there is none.
  bool reauth = false;  // The user must sign in again first.

  QString message() const { return toText(detail); }
  bool operator==(const ServiceRefusal&) const = default;
};

// The value is the answer's JSON object.
using ServiceResult = Result<Json, ServiceRefusal>;

// The object of a 200. Else the service's "detail", or "HTTP 502", or the text of `noAnswerKey`.
ServiceResult resultOf(const ApiResponse& response, const QString& noAnswerKey = "errNet");

}  // namespace vesk
