#include "features/control_plane/model/api_response.h"

namespace vesk {

bool isUsableApiResponse(const ApiResponse& response) {
  return hasStatus(response, 200) && jsonBody(response).is_structured();
}

bool isAppLevelError(const HttpResponse& response) {
  return response.headers.value("content-type").contains("json", Qt::CaseInsensitive) &&
         jsonBody(response).contains("detail");
}

bool isAccessRefusal(const HttpResponse& response) {
  return response.status == 401 || response.status == 403 || response.status == 429;
}

bool isTerminalApiError(const ApiResponse& response) {
  return response && (isAccessRefusal(*response) || (response->status >= 400 && isAppLevelError(*response)));
}

bool isConclusive(const ApiResponse& response) {
  return isUsableApiResponse(response) || isTerminalApiError(response);
}

bool hasStatus(const ApiResponse& response, int status) {
  return response && response->status == status;
}

Json jsonBody(const ApiResponse& response) {
  return response ? tryParseJson(response->body).value_or(Json()) : Json();
}

int statusOf(const ApiResponse& response) {
  return response ? response->status : 0;
}

bool isGranted(const ApiResponse& response) {
  return hasStatus(response, 200) && (response->body.isEmpty() || tryParseJson(response->body));
}

std::optional<Json> objectOf(const ApiResponse& response) {
  return hasStatus(response, 200) ? asObject(jsonBody(response)) : std::nullopt;
}

Json detailOf(const ApiResponse& response) {
  return field(jsonBody(response), "detail");
}

ReadFailure readFailureOf(const ApiResponse& response) {
  if (!response) return {"pool_down"};
  if (response->status != 200) return {"http", "HTTP " + QString::number(response->status)};
  return {"unparsable", "The answer is no JSON object"};
}

}  // namespace vesk
