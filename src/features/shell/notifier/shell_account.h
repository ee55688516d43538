// The account as the shell shows it. It follows the account events, not the session: the sign-in gate has to
// stay until it has finished its work and says so.
#pragma once

#include "base/container.h"
#include "base/observable.h"

namespace vesk {

class ShellAccount : public Owner {
public:
  explicit ShellAccount(Container& container);

  Observable<QString> email() const { return m_email; }  // Empty for a device account.
  Observable<QString> tier() const { return m_tier; }

  void reload();

private:
  Container& m_container;
  State<QString> m_email;
  State<QString> m_tier;
};

inline constexpr Provider<ShellAccount> shellAccountProvider{"shellAccountProvider"};

}  // namespace vesk
