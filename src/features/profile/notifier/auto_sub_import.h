// Keeps the account's subscription in place as the active profile, without any action of the user. While the
// service cannot be reached the fallback nodes stand in. No operation throws.
#pragma once

#include "base/async_value.h"
#include "base/clock.h"
#include "base/observable.h"
#include "features/profile/model/profile_entity.h"

namespace vesk {

class PreferenceStore;
class ProfileRepository;

class AutoSubImport : public Owner {
public:
  explicit AutoSubImport(Container& container);

  // True when the subscription, or the fallback, is in place.
  Observable<AsyncValue<bool>> state() const { return m_state; }

  Task<void> tryImport();    // Unless a subscription is already there.
  Task<bool> forceImport();  // Downloads it anew, and removes the account's earlier ones.
  // After the signed-in account changed: its subscription is imported, and a running core moves onto it.
  Task<void> followAccountChange();
  // The same, unless the active profile is the account's subscription already.
  Task<void> adoptAccountSubscription();
  Task<void> replaceBootstrapProfile();
  Task<void> clearAllSubProfiles();  // At sign-out. Other providers' profiles stay.

  // Once the start-up's own import has begun, tryImport() stands aside.
  bool postSplashImportActive = false;

private:
  Task<bool> doImport(bool force);
  Task<void> reconnectIfRunning();
  Task<bool> importSubscription(bool force);
  Task<bool> registerDevice();
  Task<bool> markImported();
  Task<void> activate(QString url, bool force);
  void scheduleImport(Duration delay);
  void retryOrGiveUp();
  Task<void> pruneStaleSubProfiles(QList<ProfileEntity> profiles, QString keepId);
  Task<bool> fallBackIfUnreachable();
  Task<bool> importBootstrapNodes();
  Task<bool> isOnBootstrap();
  Task<bool> hasRouteToService();

  Container& m_container;
  Clock& m_clock;
  PreferenceStore& m_store;
  ProfileRepository& m_profiles;
  State<AsyncValue<bool>> m_state{false};
  int m_failedImports = 0;
  bool m_replacing = false;
};

inline constexpr Provider<AutoSubImport> autoSubImportProvider{"autoSubImportProvider"};

}  // namespace vesk
