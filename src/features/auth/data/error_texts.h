// The texts with which account operations tell the user of a failure, from the service's text table.
#pragma once

#include "base/task.h"
#include "features/control_plane/model/api_response.h"

namespace vesk {

// Absent on success.
using ErrorText = std::optional<QString>;

// The text of `key` with the HTTP status for "{code}".
QString statusText(const QString& key, int status);

// "errNetEx", for an error that escaped an operation.
QString exceptionText(const ErrorPtr& error);
Task<ErrorText> errorTextOf(Task<void> work);

// Why a request was not granted: "errNet" without an answer, the service's own "detail" when there is one,
// `unreadableKey` when the body is not the service's, and else the text of `key`.
QString refusalText(const ApiResponse& response, const QString& key,
                    const QString& unreadableKey = "errServer");

// The same for operations that have the text of `key` for everything but a "detail" worth showing.
QString messageFrom(const ApiResponse& response, const QString& key);

}  // namespace vesk
