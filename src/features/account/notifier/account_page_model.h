// What the account page shows while it is open: the account and invitation records and the unread replies
// of support. It lives with the page; what must outlive the page is AccountExit's.
#pragma once

#include "base/clock.h"
#include "base/json.h"
#include "base/observable.h"
#include "base/stream.h"
#include "features/account/model/account_summary.h"

namespace vesk {

class AccountPageModel : public Owner {
public:
  explicit AccountPageModel(Container& container);

  Observable<std::optional<Json>> record() const { return m_record; }
  Observable<std::optional<Json>> invitation() const { return m_invitation; }
  Observable<int> unreadTickets() const { return m_unread; }
  Observable<bool> loading() const { return m_loading; }
  Observable<bool> refreshing() const { return m_refreshing; }
  Observable<bool> sessionExpired() const { return m_sessionExpired; }
  Observable<QString> rememberedEmail() const { return m_remembered; }
  const State<bool> panelOpen;
  const Subject<double> packAutoBought;  // The service bought this many GB when the quota ran out.

  Observable<AccountSummary> summary() const;

  // `notify` tells the other screens once a record has come, and brings one more, forced, load.
  Task<void> reload(bool force = false, bool notify = true);
  Task<void> refresh();
  Task<void> signOut();
  // The record as the page shows it, such as a switch that moved before the service confirmed it.
  void replaceRecord(Json record) { m_record.set(std::move(record)); }

private:
  void readStored();

  Container& m_container;
  State<std::optional<Json>> m_record;
  State<std::optional<Json>> m_invitation;
  State<int> m_unread;
  State<bool> m_loading{true};
  State<bool> m_refreshing;
  State<bool> m_sessionExpired;
  State<QString> m_stored;
  State<QString> m_remembered;
};

}  // namespace vesk
