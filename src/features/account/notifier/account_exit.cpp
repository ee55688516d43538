#include "features/account/notifier/account_exit.h"

#include "features/auth/data/account_events.h"
#include "features/checkout/data/pending_order_watcher.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/nodes/notifier/node_choice.h"
#include "features/profile/notifier/auto_sub_import.h"

namespace vesk {

Task<void> AccountExit::signOut() {
  co_await clearAccount();
}

Task<ErrorText> AccountExit::deleteAccount(AccountDeletion deletion) {
  const ErrorText error = co_await m_container.get(accountSecurityProvider).deleteAccount(deletion);
  if (!error) co_await clearAccount();
  co_return error;
}

// A step that fails does not keep the others from running.
Task<void> AccountExit::clearAccount() {
  // The connection runs on the account's subscription, so it ends before the subscription goes.
  co_await settled(m_container.get(connectionNotifierProvider).abortConnection());
  co_await settled(m_container.get(autoSubImportProvider).clearAllSubProfiles());
  co_await m_container.get(pendingOrderWatcherProvider).forgetAll();
  co_await settled(m_container.get(sessionProvider).logout(false));
  m_container.get(nodeChoiceProvider).reset();
  m_container.get(userStatusEventsProvider).notifyRefresh();
  m_container.get(accountEventsProvider).notifyAccountChanged();
  ended.add();
}

}  // namespace vesk
