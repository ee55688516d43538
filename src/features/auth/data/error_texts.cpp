#include "features/auth/data/error_texts.h"

#include "core/localization/auth_i18n.h"

namespace vesk {

QString statusText(const QString& key, int status) {
  return serviceText(key, {{"code", status}});
}

QString exceptionText(const ErrorPtr& error) {
  return serviceText("errNetEx", {{"e", toText(error)}});
}

Task<ErrorText> errorTextOf(Task<void> work) {
  const auto outcome = co_await settled(work);
  co_return outcome ? ErrorText() : exceptionText(outcome.error());
}

QString refusalText(const ApiResponse& response, const QString& key, const QString& unreadableKey) {
  if (!response) return serviceText("errNet");
  const Json body = jsonBody(response);
  const Json& detail = field(body, "detail");
  if (detail.is_string()) return toText(detail);
  return statusText(body.is_object() && detail.is_null() ? key : unreadableKey, response->status);
}

QString messageFrom(const ApiResponse& response, const QString& key) {
  if (!response) return serviceText("errNet");
  const QString detail = jsonAs<QString>(detailOf(response)).value_or(QString());
  return detail.isEmpty() ? statusText(key, response->status) : detail;
}

}  // namespace vesk
