#include "features/account/data/account_devices.h"

#include "base/uri.h"
#include "core/localization/auth_i18n.h"
#include "features/control_plane/data/origin_walk.h"

namespace vesk {

Task<std::optional<Json>> AccountDevices::getDevices() {
  co_return objectOf(co_await m_auth.getRenewing("/api/user/devices"));
}

Task<ErrorText> AccountDevices::removeDevice(QString fingerprint) {
  const auto segment = attempt([&] { return urlPath({fingerprint}); });
  if (!segment) co_return serviceText("dmOpFailed");
  const auto send = [this, path = "/api/user/devices" + *segment] {
    return m_container.get(originWalkProvider)
        .send({.path = path, .headers = m_auth.headers(), .timeout = 8s},
              {.method = "DELETE", .isFinal = [](int status) { return status < 500; }, .direct = true});
  };
  const ApiResponse response = (co_await m_auth.withReauth(send)).response;
  if (!response) co_return serviceText("errNetShort");
  if (response->status == 200) co_return std::nullopt;
  co_return refusalText(response, "dmOpFailed", "errOpCode");
}

Task<ServiceResult> AccountDevices::clearAllDevices() {
  co_return resultOf(co_await m_auth.postRenewing("/api/user/clear-devices"), "errNetShort");
}

}  // namespace vesk
