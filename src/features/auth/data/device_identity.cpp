#include "features/auth/data/device_identity.h"

#include "core/preferences/preference_store.h"
#include "features/auth/data/install_id.h"
#include "features/auth/model/device_fingerprint.h"

namespace vesk {
namespace {

constexpr char kDeviceIdKey[] = "vesk_device_id";
constexpr char kFingerprintKey[] = "hw_fingerprint_cache_v2";
constexpr char kHwRawKey[] = "hw_raw_cache_v2";
constexpr char kEnvFlagsKey[] = "env_flags_cache";

}  // namespace

DeviceIdentity::DeviceIdentity(Container& container)
    : m_container(container), m_store(container.get(sharedPreferencesProvider)) {}

QString DeviceIdentity::deviceId(Mint mint) {
  if (mint == Mint::ifAbsent && stored(kDeviceIdKey).isEmpty()) {
    settled(m_store.setString(kDeviceIdKey, getInstallId(m_container)));
  }
  return stored(kDeviceIdKey);
}

Task<Json> DeviceIdentity::attachDeviceIdentity(Json body, Mint mint) {
  if (const QString id = deviceId(mint); !id.isEmpty()) body["device_id"] = id;
  co_await settled(m_hashing.run([this] { return cacheHashes(); }));
  attachStored(body, "hw_fingerprint", kFingerprintKey);
  co_return body;
}

Task<Json> DeviceIdentity::attachHardware(Json body) {
  co_await settled(m_hashing.run([this] { return cacheHashes(); }));
  attachStored(body, "hw_fingerprint", kFingerprintKey);
  attachStored(body, "hw_raw", kHwRawKey);
  // The flags mark an emulated or tampered phone. A desktop sets none.
  const auto flags = m_store.getLoose<qint64>(kEnvFlagsKey);
  if (!flags) settled(m_store.setInt(kEnvFlagsKey, 0));
  if (flags > 0) body["env_flags"] = *flags;
  co_return body;
}

Task<void> DeviceIdentity::cacheHashes() {
  if (!stored(kFingerprintKey).isEmpty() && !stored(kHwRawKey).isEmpty()) co_return;
  const QString fingerprint = getHardwareFingerprint(co_await m_container.get(machineInfoProvider).read());
  const auto keep = [this](const char* key, const QString& text) {
    if (stored(key).isEmpty()) settled(m_store.setString(key, shortHash(text)));
  };
  keep(kFingerprintKey, getInstallId(m_container) + '|' + fingerprint);
  keep(kHwRawKey, fingerprint);
}

void DeviceIdentity::attachStored(Json& body, const char* member, const char* key) const {
  if (const QString value = stored(key); !value.isEmpty()) body[member] = value;
}

QString DeviceIdentity::stored(const char* key) const {
  return m_store.getLoose<QString>(key).value_or(QString());
}

}  // namespace vesk
