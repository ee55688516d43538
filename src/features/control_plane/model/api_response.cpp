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

}  // namespace vesk
