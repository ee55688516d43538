#include "features/profile/model/free_profiles.h"

#include "base/error.h"
#include "base/json.h"

namespace vesk {
namespace {

constexpr qint64 kRefreshHours = 12;

const Json& requiredObject(const Json& object, std::string_view key) {
  const Json& value = field(object, key);
  if (!value.is_object()) throwBadField(object, key);
  return value;
}

StringByLocale byLocale(const Json& object, std::string_view key) {
  const Json& texts = requiredObject(object, key);
  return {requiredField<QString>(texts, "en"), requiredField<QString>(texts, "fa")};
}

FreeProfile entryOf(const Json& entry) {
  if (!entry.is_object()) throw FormatError("A free profile must be an object");
  const Json& tags = requiredObject(entry, "tags");
  return {.region = requiredField<QStringList>(entry, "region"),
          .title = byLocale(entry, "title"),
          .sublink = requiredField<QString>(entry, "sublink"),
          .tagsEn = requiredField<QStringList>(tags, "en"),
          .tagsFa = requiredField<QStringList>(tags, "fa"),
          .consent = byLocale(entry, "consent"),
          .neededFeatures = optionalField<QStringList>(entry, "needed_features")};
}

}  // namespace

UserOverride FreeProfile::userOverride(bool persian) const {
  UserOverride result{.name = title.in(persian), .updateInterval = kRefreshHours};
  if (neededFeatures) {
    result.enableWarp = needs("warp_over_proxies");
    result.enableFragment = needs("fragment");
  }
  return result;
}

QList<FreeProfile> parseFreeProfiles(const QByteArray& document) {
  const Json root = parseJson(document);
  if (!root.is_object()) throw FormatError("The free profiles must be an object");
  const Json& profiles = field(root, "profiles");
  if (!profiles.is_array()) throwBadField(root, "profiles");
  QList<FreeProfile> entries;
  for (const Json& entry : profiles) entries.append(entryOf(entry));
  return entries;
}

}  // namespace vesk
