#include "core/preferences/preference_file.h"

#include <QFile>

#include "base/files.h"
#include "core/preferences/secret_preferences.h"
#include "platform/secret_protection.h"

namespace vesk {
namespace {

constexpr const char* kProtected = "protected";

Json protect(const Json& value) {
  return {{kProtected, protectSecret(encodeJson(value)).toBase64().toStdString()}};
}

std::optional<Json> unprotect(const QString& base64) {
  const auto bytes = unprotectSecret(QByteArray::fromBase64(base64.toLatin1()));
  return bytes ? tryParseJson(*bytes) : std::nullopt;
}

}  // namespace

PreferenceFile PreferenceFile::read(const QString& path) {
  if (!QFile::exists(path)) return {};
  const Json stored = parseJson(readFile(path));
  if (!stored.is_object()) throw FormatError("The preference file holds no JSON object");

  PreferenceFile file;
  for (const auto& entry : stored.items()) {
    const QString key = QString::fromStdString(entry.key());
    if (const auto base64 = looseField<QString>(entry.value(), kProtected)) {
      // A secret from another user or machine is lost; the other preferences are not.
      if (const auto secret = unprotect(*base64)) file.values.insert(key, *secret);
    } else if (!entry.value().is_null()) {
      file.values.insert(key, entry.value());
      file.hasPlainSecrets |= isSecretPreference(key);
    }
  }
  return file;
}

void PreferenceFile::write(const QString& path, const PreferenceValues& values) {
  Json stored = Json::object();
  for (const auto& [key, value] : values.asKeyValueRange()) {
    stored[key.toStdString()] = isSecretPreference(key) ? protect(value) : value;
  }
  replaceFile(path, encodeJson(stored, 1), FileAccess::ownerOnly);
}

}  // namespace vesk
