// What the service has to tell the user: announcements, a new version, and replies from support. None of
// these throws.
#pragma once

#include "features/auth/data/auth_service.h"

namespace vesk {

class ServiceNotices : public Owner {
public:
  explicit ServiceNotices(Container& container);

  // Without the service, the cached ones.
  Task<std::optional<QList<Json>>> getAnnouncements();
  std::optional<QList<Json>> cachedAnnouncements() const;

  // {"latest_version", "latest_version_code", "force_update", "download_url", "changelog"}. The answer also
  // brings announcements and a few settings, which are stored.
  Task<std::optional<Json>> checkAppUpdate();

  // 0 when it cannot be read.
  Task<int> getUnreadTicketCount();

private:
  void saveCachedAnnouncements(const Json& list);
  void saveSettings(const Json& answer);

  Container& m_container;
  AuthService& m_auth;
  PreferenceStore& m_store;
};

inline constexpr Provider<ServiceNotices> serviceNoticesProvider{"serviceNoticesProvider"};

}  // namespace vesk
