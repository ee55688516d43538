// Gets the token of this installation's device account.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

class AuthService;
class DeviceIdentity;
class RecoveryHook;

struct RegistrationOptions {
  bool noCreate = false;  // Only ask for the account that the device already has.
  bool persist = true;    // Store the token.
};

// One of the two is present.
struct RegistrationResult {
  std::optional<QString> err;
  std::optional<QString> token;
};

class DeviceRegistration : public Owner {
public:
  explicit DeviceRegistration(Container& container);

  // Absent on success, else the text to show.
  Task<std::optional<QString>> deviceRegister();
  Task<RegistrationResult> deviceRegisterInner(RegistrationOptions options = {});

  // The last registration was refused with 429.
  bool wasRateLimited() const { return m_rateLimited; }

private:
  Task<RegistrationResult> requestToken(bool noCreate);

  AuthService& m_auth;
  DeviceIdentity& m_identity;
  const RecoveryHook& m_recovery;
  bool m_rateLimited = false;
};

inline constexpr Provider<DeviceRegistration> deviceRegistrationProvider{"deviceRegistrationProvider"};

}  // namespace vesk
