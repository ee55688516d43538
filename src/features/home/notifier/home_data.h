// What the home page knows of the account: tier, expiry, record, unread support replies and announcements.
// It fills itself from the caches at once and then from the service, follows payments, sign-ins and account
// changes for as long as the page lives, and starts the side tasks that hang on them.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "base/observable.h"
#include "features/home/model/quota_figures.h"

namespace vesk {

// What the data asks of the screens.
struct HomeDataHooks {
  std::function<void(Lifetime page, Json versionAnswer)> offerUpdate;  // When the version is newer.
  std::function<Task<void>()> remindToBindEmail;                       // Decides itself whether it is due.
};

class HomeData : public Owner {
public:
  HomeData(Container& container, Lifetime page, HomeDataHooks hooks);

  const State<QString> tier{"free"};
  const State<std::optional<QString>> expiryDate;
  const State<std::optional<Json>> userInfo;
  const State<int> unreadTickets{0};
  const State<std::optional<QList<Json>>> announcements;  // None until loaded; then maybe empty.
  const State<bool> statusLoaded{false};

  QuotaInput quota() const { return {tier.get(), expiryDate.get(), userInfo.get()}; }
  // The loaded list, or the built-in one before any has come.
  QList<Json> announcementsToShow() const;

  Task<void> refreshUnreadCount();  // After the support chat; a failure keeps the count.

  // Each runs from events as well, and is here for the tests.
  Task<void> load();
  Task<void> refreshAccount();
  Task<void> onAccountChanged();

private:
  void listenToAccount();
  void followConnection();
  void followProfile();
  void takeUserInfo(const Json& record);
  void fetchAnnouncements();
  Task<void> handleLoadResults(std::optional<Json> record, std::optional<Json> version, int unread,
                               QString cachedTier, std::optional<QString> cachedExpiry);
  Task<void> refreshProfiles();
  Task<void> remindOfBindingLater();

  Container& m_container;
  HomeDataHooks m_hooks;
  bool m_paidRefreshDone = false;
  bool m_firstConnectSeen = false;
  bool m_importTried = false;
};

}  // namespace vesk
