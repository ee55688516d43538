// The texts with which account operations tell the user of a failure, from the service's text table.
#pragma once

#include "features/control_plane/model/api_response.h"

namespace vesk {

// The text of `key` with the HTTP status for "{code}".
QString statusText(const QString& key, int status);

// "errNetEx", for an error that escaped an operation.
QString exceptionText(const ErrorPtr& error);

// Why a request was not granted: "errNet" without an answer, the service's own "detail" when there is one,
// "errServer" when the body is not the service's, and else the text of `key`.
QString refusalText(const ApiResponse& response, const QString& key);

}  // namespace vesk
