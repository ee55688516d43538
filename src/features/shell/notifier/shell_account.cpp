#include "features/shell/notifier/shell_account.h"

#include "features/account/data/user_info.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/session.h"

namespace vesk {

ShellAccount::ShellAccount(Container& container) : m_container(container) {
  container.get(userStatusEventsProvider).addListener(this, [this] { reload(); });
  container.get(accountEventsProvider).addListener(this, [this] { reload(); });
  UserInfo& user = container.get(userInfoProvider);
  user.recordStored.listen(this, [this, &user] { m_tier.set(user.cachedTier()); });
  reload();
}

void ShellAccount::reload() {
  m_email.set(m_container.get(sessionProvider).email().value_or(""));
  m_tier.set(m_container.get(userInfoProvider).cachedTier());
}

}  // namespace vesk
