// Settles the last unpaid order once the user has left the plans sheet: it is kept in the preferences,
// polled in the background, and checked again at each return to the foreground and each opening of the
// sheet. When it turns out paid, the account is fetched anew and the screens are told.
#pragma once

#include "base/timer.h"
#include "features/checkout/data/orders.h"

namespace vesk {

class PendingOrderWatcher : public Owner {
public:
  explicit PendingOrderWatcher(Container& container);

  // Stores it with the time and polls it, in place of any other.
  Task<void> remember(QString orderNo);
  // Stops the poll, whatever it watched, and forgets the order if it is the one stored.
  Task<void> clear(QString orderNo);
  // At the end of an account: stops the poll, forgets the order, and drops the answer of a check under way.
  Task<void> forgetAll();
  // Whether the watch is over. A check that finds another running says no at once.
  Task<bool> checkPendingSilently(std::optional<QString> expectedOrderNo = std::nullopt);
  // For the opening of the plans sheet: tells the user, while `caller` lasts, that the membership arrived.
  Task<void> checkAndClear(Lifetime caller);

  static constexpr Duration kPollPeriod = 3s;
  static constexpr int kPollTicks = 200;
  static constexpr Duration kForgottenAfter = 2h;

private:
  void poll(const QString& orderNo);
  std::optional<QString> storedOrder() const;
  bool isStale() const;
  Task<void> forget();
  Task<void> settlePaid(QString orderNo);

  Container& m_container;
  PreferenceStore& m_store;
  Clock& m_clock;
  Timer m_poll;
  int m_ticks = 0;
  int m_account = 0;  // Moves on with each forgetAll, so that an older check's answer is dropped.
  bool m_busy = false;
};

inline constexpr Provider<PendingOrderWatcher> pendingOrderWatcherProvider{"pendingOrderWatcherProvider"};

}  // namespace vesk
