// A profile is one set of nodes to connect with: a subscription that is downloaded (remote), or pasted
// content (local).
#pragma once

#include <QMap>

#include "base/json.h"
#include "core/db/profile_entries.h"

namespace vesk {

struct ProfileOptions {
  Duration updateInterval{};

  bool operator==(const ProfileOptions&) const = default;
};

struct SubscriptionInfo {
  qint64 upload = 0;
  qint64 download = 0;
  qint64 total = 0;
  DateTime expire;
  std::optional<QString> webPageUrl;
  std::optional<QString> supportUrl;

  bool operator==(const SubscriptionInfo&) const = default;
};

// The user's own settings for one profile.
struct UserOverride {
  // Throws a FormatError.
  static UserOverride fromStr(const QString& text);
  QString toStr() const;

  bool hasName() const { return name && !name->isEmpty(); }
  bool operator==(const UserOverride&) const = default;

  std::optional<QString> name;
  bool isAutoUpdateDisable = false;
  std::optional<qint64> updateInterval;  // In hours.
  std::optional<bool> enableWarp;
  std::optional<bool> enableFragment;
};

// Each value is a text, or a list of texts for a header that came several times.
using ProfileHeaders = QMap<QString, Json>;

struct ProfileEntity {
  bool isRemote() const { return type == ProfileType::remote; }
  bool operator==(const ProfileEntity&) const = default;

  ProfileType type = ProfileType::remote;
  QString id;
  bool active = false;
  QString name;
  DateTime lastUpdate;
  std::optional<ProfileHeaders> populatedHeaders;
  std::optional<QString> profileOverride;  // A JSON object of core options for this profile only.
  std::optional<UserOverride> userOverride;

  // Of a remote profile only.
  QString url;
  std::optional<ProfileOptions> options;
  std::optional<SubscriptionInfo> subInfo;
};

// The first UUID in a subscription's address, in lower case. It stays when the subscription moves to another
// host.
std::optional<QString> subUuidOf(const QString& url);

// The fallback nodes, whose address carries them.
inline bool isBootstrapProfile(const ProfileEntity& profile) {
  return profile.isRemote() && profile.url.startsWith("data:");
}

// The remote profile that holds the subscription: by its address, else by its UUID.
std::optional<ProfileEntity> findSubscription(const QList<ProfileEntity>& profiles, const QString& url);

}  // namespace vesk
