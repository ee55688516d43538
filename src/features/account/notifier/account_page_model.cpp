#include "features/account/notifier/account_page_model.h"

#include "features/account/data/user_info.h"
#include "features/account/notifier/account_exit.h"
#include "features/auth/data/account_events.h"
#include "features/notices/data/service_notices.h"
#include "features/rewards/data/invitations.h"

namespace vesk {

AccountPageModel::AccountPageModel(Container& container)
    : Owner(container.lifetime()), m_container(container) {
  const auto onStatus = [this] { reload(true, false); };
  container.get(userStatusEventsProvider).addListener(lifetime(), onStatus);
  container.get(accountEventsProvider).addListener(lifetime(), onStatus);
}

Observable<AccountSummary> AccountPageModel::summary() const {
  return [record = m_record, stored = m_stored, &clock = m_container.get(clockProvider)] {
    return AccountSummary::from(record.get(), stored.get(), clock.now());
  };
}

void AccountPageModel::readStored() {
  const Session& session = m_container.get(sessionProvider);
  m_stored.set(session.email().value_or(""));
  m_remembered.set(session.rememberedEmail().value_or(""));
  m_sessionExpired.set(session.isSessionExpired());
}

Task<void> AccountPageModel::reload(bool force, bool notify) {
  readStored();
  UserInfo& info = m_container.get(userInfoProvider);
  if (const auto cached = info.cachedUserInfo()) {
    m_record.set(cached);
    m_loading.set(false);
  }
  const auto record = info.getUserInfo(force ? Refresh::force : Refresh::ifStale);
  const auto invitation = m_container.get(invitationsProvider).getInviteInfo();
  const auto unread = m_container.get(serviceNoticesProvider).getUnreadTicketCount();
  co_await settled(whenAll(record, invitation, unread));
  m_loading.set(false);
  if (const auto found = attempt([&] { return record.result(); }); found && *found) m_record.set(*found);
  if (const Json pack = field(m_record.get().value_or(Json()), "traffic_pack");
      looseField<bool>(pack, "bought") == true) {
    packAutoBought.add(looseField<double>(pack, "gb").value_or(0));
  }
  m_invitation.set(attempt([&] { return invitation.result(); }).value_or(std::nullopt));
  m_unread.set(attempt([&] { return unread.result(); }).value_or(0));
  readStored();
  const AccountSummary shown = summary().get();
  if (m_sessionExpired.get()) {
    panelOpen.set(true);
  } else if (shown.hasEmail()) {
    panelOpen.set(false);
  }
  if (m_record.get() && notify) m_container.get(userStatusEventsProvider).notifyRefresh();
}

Task<void> AccountPageModel::refresh() {
  m_refreshing.set(true);
  co_await settled(reload(true));
  m_refreshing.set(false);
}

// The account is cleared by AccountExit, which runs on when the page goes.
Task<void> AccountPageModel::signOut() {
  co_await m_container.get(accountExitProvider).signOut();
  m_record.set(std::nullopt);
  m_invitation.set(std::nullopt);
  m_stored.set({});
  panelOpen.set(true);
  co_await reload(true);
}

}  // namespace vesk
