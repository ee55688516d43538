// How an answer of the service is judged. A block page can carry any status, so the body counts too.
#pragma once

#include "base/json.h"
#include "core/network/http_message.h"

namespace vesk {

// Absent when no origin answered.
using ApiResponse = std::optional<HttpResponse>;

// 200 with a JSON object or array.
bool isUsableApiResponse(const ApiResponse& response);
// The service's own error form: JSON with a "detail".
bool isAppLevelError(const HttpResponse& response);
// 401, 403 or 429.
bool isAccessRefusal(const HttpResponse& response);
// An error that another origin would only repeat.
bool isTerminalApiError(const ApiResponse& response);
// Usable or terminal: the search over the origins ends with it.
bool isConclusive(const ApiResponse& response);

bool hasStatus(const ApiResponse& response, int status);
// Null when there is no answer or its body is not JSON.
Json jsonBody(const ApiResponse& response);

// 0 when there is no answer.
int statusOf(const ApiResponse& response);
// 200 with JSON or without a body: a yes from the service, not from a block page.
bool isGranted(const ApiResponse& response);
// The body of a 200, if it is a JSON object.
std::optional<Json> objectOf(const ApiResponse& response);
// Null when the body has no "detail".
Json detailOf(const ApiResponse& response);

// Why objectOf() gave nothing, in the words of the client events.
struct ReadFailure {
  QString stage;
  QString err;
};
ReadFailure readFailureOf(const ApiResponse& response);

}  // namespace vesk
