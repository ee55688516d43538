// The devices that use the current account. None of these throws.
#pragma once

#include "features/auth/data/auth_service.h"
#include "features/auth/data/error_texts.h"
#include "features/auth/model/service_result.h"

namespace vesk {

class AccountDevices : public Owner {
public:
  explicit AccountDevices(Container& container)
      : m_container(container), m_auth(container.get(authServiceProvider)) {}

  // {"devices": [{"device_name", "ip", "seconds_ago", "fingerprint"}], "limit"}
  Task<std::optional<Json>> getDevices();
  Task<ErrorText> removeDevice(QString fingerprint);
  // {"ok", "devices_cleared"}
  Task<ServiceResult> clearAllDevices();

private:
  Container& m_container;
  AuthService& m_auth;
};

inline constexpr Provider<AccountDevices> accountDevicesProvider{"accountDevicesProvider"};

}  // namespace vesk
