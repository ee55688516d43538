// How this installation introduces itself to the service. Each value is worked out once and then kept, so a
// change of hardware does not make it another device.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "base/single_flight.h"

namespace vesk {

class PreferenceStore;

class DeviceIdentity : public Owner {
public:
  enum class Mint { never, ifAbsent };

  explicit DeviceIdentity(Container& container);

  // Empty while there is none.
  QString deviceId(Mint mint);

  // Adds "device_id" and "hw_fingerprint" to a request's body, as far as they are known.
  Task<Json> attachDeviceIdentity(Json body, Mint mint);
  // Adds all that a registration tells about the hardware.
  Task<Json> attachHardware(Json body);

private:
  Task<void> cacheHashes();
  void attachStored(Json& body, const char* member, const char* key) const;
  QString stored(const char* key) const;

  Container& m_container;
  PreferenceStore& m_store;
  SingleFlight<void> m_hashing{this};
};

inline constexpr Provider<DeviceIdentity> deviceIdentityProvider{"deviceIdentityProvider"};

}  // namespace vesk
