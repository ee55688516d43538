/*
 * Translates between a stored profile row and the entity that the app works with. toEntity() reads
 * a row; toUpdateEntry() builds the columns that an edit may change, and toInsertEntry() adds
 * those that are set on creation. In both directions the part shared by all profiles comes first,
 * and a profile that is not remote leaves before the subscription part.
 */
#include "features/profile/data/profile_mapper.h"

#include "features/profile/model/profile_name.h"

namespace vesk {
namespace {

// No text and a JSON null both mean no headers. Other JSON that is not an object throws.
std::optional<ProfileHeaders> decodeHeaders(const std::optional<QString>& text) {
  const Json json = text ? parseJson(text->toUtf8()) : Json();
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) throw FormatError("A profile's headers must be a JSON object");
  ProfileHeaders headers;
  for (const auto& entry : json.items()) headers[QString::fromStdString(entry.key())] = entry.value();
  return headers;
}

QString encodeHeaders(const ProfileHeaders& headers) {
  // Begins as an object, so that empty headers are written as "{}" and not as "null", which
  // decodeHeaders() would read as none.
  Json json = Json::object();
  for (const auto& [key, value] : headers.asKeyValueRange()) json[key.toStdString()] = value;
  return toText(json);
}

// What `read` gives for the value, if there is one.
template <class T, class Read>
auto ifPresent(const std::optional<T>& value, Read read) {
  using Part = std::decay_t<std::invoke_result_t<Read, const T&>>;
  // `read` may be a function or a pointer to a member. For a data member, invoke gives a
  // reference, which an optional cannot hold, hence the decay.
  return value ? std::optional<Part>(std::invoke(read, *value)) : std::nullopt;
}

}  // namespace

ProfileEntity toEntity(const ProfileEntry& entry, const QString& serviceDomain) {
  ProfileEntity profile{.type = entry.type,
                        .id = entry.id,
                        .active = entry.active,
                        .name = entry.name,
                        .lastUpdate = entry.lastUpdate,
                        .populatedHeaders = decodeHeaders(entry.populatedHeaders),
                        .profileOverride = entry.profileOverride,
                        .userOverride = ifPresent(entry.userOverride, UserOverride::fromStr)};
  // The name is replaced in the entity, not in the row; saving this entity later writes the
  // replacement.
  if (revealsServiceDomain(profile.name, profile.userOverride, serviceDomain))
    profile.name = kDefaultProfileName;
  if (!profile.isRemote()) return profile;

  profile.url = entry.url.value_or("");
  if (entry.updateInterval) profile.options = {*entry.updateInterval};
  // All four figures are needed. Without an expiry, for example, the traffic and both links are
  // left out as well, while a stored 0 counts as present.
  if (entry.upload && entry.download && entry.total && entry.expire) {
    profile.subInfo = {*entry.upload, *entry.download,  *entry.total,
                       *entry.expire, entry.webPageUrl, entry.supportUrl};
  }
  return profile;
}

ProfileEntriesCompanion toInsertEntry(const ProfileEntity& profile) {
  ProfileEntriesCompanion entry = toUpdateEntry(profile);
  entry.id = profile.id;
  entry.type = profile.type;
  entry.active = profile.active;
  return entry;
}

// Leaves out id, type and active, so saving an edited entity does not change which profile is
// active.
ProfileEntriesCompanion toUpdateEntry(const ProfileEntity& profile) {
  ProfileEntriesCompanion entry{.name = profile.name, .lastUpdate = profile.lastUpdate};
  // emplace() sets the column even if the value is none, so that NULL replaces an old value; a
  // column left unset is not part of the update.
  entry.populatedHeaders.emplace(ifPresent(profile.populatedHeaders, encodeHeaders));
  entry.profileOverride.emplace(profile.profileOverride);
  entry.userOverride.emplace(ifPresent(profile.userOverride, &UserOverride::toStr));
  if (!profile.isRemote()) return entry;

  // Without subscription info the six columns below are set to NULL, which clears earlier figures.
  const auto& info = profile.subInfo;
  entry.url.emplace(profile.url);
  entry.updateInterval.emplace(ifPresent(profile.options, &ProfileOptions::updateInterval));
  entry.upload.emplace(ifPresent(info, &SubscriptionInfo::upload));
  entry.download.emplace(ifPresent(info, &SubscriptionInfo::download));
  entry.total.emplace(ifPresent(info, &SubscriptionInfo::total));
  entry.expire.emplace(ifPresent(info, &SubscriptionInfo::expire));
  // The links are optional in themselves, and ifPresent() would wrap them in a second optional.
  entry.webPageUrl.emplace(info ? info->webPageUrl : std::nullopt);
  entry.supportUrl.emplace(info ? info->supportUrl : std::nullopt);
  return entry;
}

}  // namespace vesk
