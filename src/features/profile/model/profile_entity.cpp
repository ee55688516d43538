#include "features/profile/model/profile_entity.h"

#include <QRegularExpression>

namespace vesk {

UserOverride UserOverride::fromStr(const QString& text) {
  const Json json = parseJson(text.toUtf8());
  if (!json.is_object()) throw FormatError("A user override must be a JSON object");
  const auto interval = optionalField<double>(json, "updateInterval");
  return {
      .name = optionalField<QString>(json, "name"),
      .isAutoUpdateDisable = optionalField<bool>(json, "isAutoUpdateDisable").value_or(false),
      .updateInterval = interval ? jsonWholeNumber(*interval) : std::nullopt,
      .enableWarp = optionalField<bool>(json, "enableWarp"),
      .enableFragment = optionalField<bool>(json, "enableFragment"),
  };
}

QString UserOverride::toStr() const {
  return toText(Json{{"version", 1},
                     {"name", name},
                     {"isAutoUpdateDisable", isAutoUpdateDisable},
                     {"updateInterval", updateInterval},
                     {"enableWarp", enableWarp},
                     {"enableFragment", enableFragment}});
}

std::optional<QString> subUuidOf(const QString& url) {
  static const QRegularExpression uuid("[0-9a-f]{8}(?:-[0-9a-f]{4}){3}-[0-9a-f]{12}");
  const auto match = uuid.match(url.toLower());
  return match.hasMatch() ? std::optional(match.captured()) : std::nullopt;
}

std::optional<ProfileEntity> findSubscription(const QList<ProfileEntity>& profiles, const QString& url) {
  for (const ProfileEntity& profile : profiles) {
    if (profile.isRemote() && profile.url == url) return profile;
  }
  const auto uuid = subUuidOf(url);
  for (const ProfileEntity& profile : profiles) {
    if (uuid && subUuidOf(profile.url) == uuid) return profile;
  }
  return std::nullopt;
}

}  // namespace vesk
