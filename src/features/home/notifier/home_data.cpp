/*
 * Keeps the home page's account state current. The constructor registers the listeners and then
 * starts load, which fills the states from the caches and, for a signed-in user, replaces them
 * with the service's answers. Later events go through refreshAccount or onAccountChanged, and a
 * fetched record reaches the states through takeUserInfo in both paths. The three flags limit work
 * per page: one import attempt, one reminder after the first connection, and no repeated profile
 * refresh for an unchanged paid tier.
 */
#include "features/home/notifier/home_data.h"

#include "features/account/data/user_info.h"
#include "features/auth/data/account_events.h"
#include "features/auth/notifier/bind_reminders.h"
#include "features/checkout/data/payment_events.h"
#include "features/checkout/data/plans.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/diagnostics/resource_telemetry.h"
#include "features/home/model/announcement_texts.h"
#include "features/nodes/data/node_catalogue.h"
#include "features/notices/data/service_notices.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/auto_sub_import.h"
#include "features/profile/notifier/profiles_update_notifier.h"
#include "features/speed_switch/node_throughput_telemetry.h"

namespace vesk {
namespace {

std::optional<QString> expiryOf(const Json& record) {
  const QString date = toText(field(record, "expire_date"));
  return date.isEmpty() ? std::nullopt : std::optional(date);
}

bool isLoggedIn(Container& container) {
  return container.get(sessionProvider).isLoggedIn();
}

}  // namespace

HomeData::HomeData(Container& container, Lifetime page, HomeDataHooks hooks)
    : Owner(std::move(page)), m_container(container), m_hooks(std::move(hooks)) {
  // Both follow the connection on their own once they exist.
  container.get(resourceTelemetryProvider);
  container.get(nodeThroughputTelemetryProvider);
  // The listeners go in before load, so that events sent while it runs, its own notifyRefresh
  // among them, find them in place.
  listenToAccount();
  followConnection();
  followProfile();
  load();
}

QList<Json> HomeData::announcementsToShow() const {
  // Only a list that was never set falls back to the built-in one; a loaded empty list stays
  // empty.
  return announcements.get().value_or(builtInAnnouncements());
}

Task<void> HomeData::load() {
  const ServiceNotices& notices = m_container.get(serviceNoticesProvider);
  UserInfo& info = m_container.get(userInfoProvider);
  if (auto cached = notices.cachedAnnouncements()) announcements.set(*cached);
  if (auto cached = info.cachedUserInfo()) userInfo.set(*cached);
  // Signed out, there is nothing more to learn about the account, so the default free tier counts
  // as loaded. Announcements are fetched all the same.
  if (!isLoggedIn(m_container)) {
    statusLoaded.set(true);
    fetchAnnouncements();
    co_return;
  }
  const QString cachedTier = info.cachedTier();
  const std::optional<QString> cachedExpiry = info.cachedExpireDate();
  // Only a paid tier is taken from the cache; anything else leaves the default "free" until the
  // record arrives.
  if (isPaidTier(cachedTier)) tier.set(cachedTier);
  if (cachedExpiry && !cachedExpiry->isEmpty()) expiryDate.set(cachedExpiry);
  // Set before the service is asked, so the page can show the cached plan without waiting for the
  // network.
  statusLoaded.set(true);

  const Task<std::optional<Json>> record = info.getUserInfo();
  const Task<std::optional<Json>> version = m_container.get(serviceNoticesProvider).checkAppUpdate();
  const Task<int> unread = m_container.get(serviceNoticesProvider).getUnreadTicketCount();
  // The three requests are waited for together. If this wait fails, none of the follow-up work in
  // handleLoadResults runs and the cached values stay on the page.
  if (!co_await settled(whenAll(record, version, unread))) co_return;
  co_await handleLoadResults(record.result(), version.result(), unread.result(), cachedTier, cachedExpiry);
}

Task<void> HomeData::handleLoadResults(std::optional<Json> record, std::optional<Json> version, int unread,
                                       QString cachedTier, std::optional<QString> cachedExpiry) {
  unreadTickets.set(unread);
  if (auto cached = m_container.get(serviceNoticesProvider).cachedAnnouncements()) announcements.set(*cached);
  fetchAnnouncements();
  if (record) {
    takeUserInfo(*record);
    // The comparison is with the values that were cached before the request, not with the states,
    // which takeUserInfo has just overwritten. This page listens to the event too, so a difference
    // also leads to a refreshAccount.
    if (tier.get() != cachedTier || expiryDate.get() != cachedExpiry)
      m_container.get(userStatusEventsProvider).notifyRefresh();
    const UserTierStatus status =
        resolveUserTierStatus(tier.get(), expiryDate.get(), m_container.get(clockProvider).now());
    const bool paid = status == UserTierStatus::vip || status == UserTierStatus::svip;
    if (paid && tier.get() != cachedTier) {
      // Set here so that a later refreshAccount that finds the same tier does not refresh the
      // profiles a second time.
      m_paidRefreshDone = true;
      refreshProfiles();
    }
  }
  // These run whether or not a record came, and nothing waits for them.
  m_container.get(plansProvider).getPlans(Refresh::force, Plans::Purpose::prefetch);
  m_container.get(nodeCatalogueProvider).getShowcaseNodes();
  m_container.get(authServiceProvider).refreshToken();
  if (version && m_hooks.offerUpdate) m_hooks.offerUpdate(this, *version);
  co_return;
}

Task<void> HomeData::refreshAccount() {
  if (!isLoggedIn(m_container)) {
    // Clears everything that belongs to the account, so that nothing of the previous user stays on
    // the page. The announcements are not tied to the account and remain.
    tier.set("free");
    expiryDate.set(std::nullopt);
    userInfo.set(std::nullopt);
    unreadTickets.set(0);
    statusLoaded.set(true);
    co_return;
  }
  refreshUnreadCount();
  fetchAnnouncements();
  const auto record = co_await m_container.get(userInfoProvider).getUserInfo(Refresh::force);
  // Without an answer the last known plan stays; it is not reset to free.
  if (!record) co_return;
  // Has to be read before takeUserInfo replaces the tier, or the comparison below would find no
  // change.
  const QString previousTier = tier.get();
  takeUserInfo(*record);
  const UserTierStatus status =
      resolveUserTierStatus(tier.get(), expiryDate.get(), m_container.get(clockProvider).now());
  if (status != UserTierStatus::vip && status != UserTierStatus::svip) co_return;
  // The first paid status seen by the page refreshes the profiles even if the tier was already
  // known. After that only a change does: "vip" to "svip" refreshes, "vip" to "vip" does not.
  if (m_paidRefreshDone && previousTier == tier.get()) co_return;
  m_paidRefreshDone = true;
  co_await refreshProfiles();
}

Task<void> HomeData::onAccountChanged() {
  // The import follows the new account first, so that the profile refresh after it works on that
  // account's state. The page's own figures come last.
  co_await m_container.get(autoSubImportProvider).followAccountChange();
  co_await refreshProfiles();
  refreshAccount();
}

Task<void> HomeData::refreshUnreadCount() {
  unreadTickets.set(co_await m_container.get(serviceNoticesProvider).getUnreadTicketCount());
}

void HomeData::listenToAccount() {
  const auto refresh = [this] { refreshAccount(); };
  m_container.get(paymentEventsProvider).addListener(this, refresh);
  // A renewal can leave the tier as it was, and refreshAccount then skips the profiles, so a
  // payment refreshes them through a listener of its own.
  m_container.get(paymentEventsProvider).addListener(this, [this] { refreshProfiles(); });
  m_container.get(userStatusEventsProvider).addListener(this, refresh);
  m_container.get(accountEventsProvider).addListener(this, [this] { onAccountChanged(); });
}

void HomeData::followConnection() {
  m_container.get(serviceRunningProvider).listen(this, [this](bool connected) {
    // Only the first connection in the page's life counts; reconnecting neither notes another one
    // nor reminds again.
    if (!connected || m_firstConnectSeen) return;
    m_firstConnectSeen = true;
    m_container.get(bindRemindersProvider).noteSuccessfulConnect();
    remindOfBindingLater();
  });
}

Task<void> HomeData::remindOfBindingLater() {
  co_await m_container.get(clockProvider).delay(3500ms);
  if (m_hooks.remindToBindEmail) co_await m_hooks.remindToBindEmail();
}

void HomeData::followProfile() {
  watch(this, [this] {
    const auto state = m_container.get(activeProfileProvider).state().get();
    // Goes on only when the profile state is loaded and holds no profile. While it is still
    // loading, the flag stays unset, so a later change of the state can still start the import.
    if (m_importTried || !state.hasValue() || state.valueOr(std::nullopt)) return;
    m_importTried = true;
    // Scheduled rather than called, so that the import starts after this watch callback has
    // returned.
    m_container.get(clockProvider).schedule(this, 0ms, [this] {
      m_container.get(autoSubImportProvider).tryImport();
    });
  });
}

void HomeData::takeUserInfo(const Json& record) {
  userInfo.set(record);
  // A record without a tier means "free", and a missing or empty date clears the expiry, so no
  // part of an earlier record survives.
  tier.set(looseField<QString>(record, "tier").value_or("free"));
  expiryDate.set(expiryOf(record));
}

void HomeData::fetchAnnouncements() {
  spawn(this, [this]() -> Task<void> {
    // No answer keeps the current list, while an empty answer replaces it.
    if (auto list = co_await m_container.get(serviceNoticesProvider).getAnnouncements())
      announcements.set(*list);
  });
}

Task<void> HomeData::refreshProfiles() {
  // settled holds back a failure, so callers such as onAccountChanged carry on with their next
  // step.
  co_await settled(m_container.get(foregroundProfilesUpdateNotifierProvider).trigger());
}

}  // namespace vesk
