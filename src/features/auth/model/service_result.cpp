/*
 * Sorts an answer into a JSON object or a refusal that callers can inspect.
 */
#include "features/auth/model/service_result.h"

#include "base/text.h"
#include "core/localization/auth_i18n.h"

namespace vesk {

ServiceResult resultOf(const ApiResponse& response, const QString& noAnswerKey) {
  if (!response) return fail(ServiceRefusal{.detail = serviceText(noAnswerKey)});
  if (const auto object = objectOf(response)) return ServiceResult(tl::in_place, *object);
  // A 200 that gets here carried no object. The 200 appears only in the text, and the refusal's
  // status stays 0.
  if (response->status == 200)
    return fail(ServiceRefusal{.detail = serviceText("errServer", {{"code", 200}})});
  const Json detail = detailOf(response);
  return fail(
      ServiceRefusal{response->status, detail.is_null() ? Json(concat("HTTP ", response->status)) : detail});
}

}  // namespace vesk
