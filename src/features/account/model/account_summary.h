// What the account page makes of the account record: who is signed in, the plan and its expiry.
#pragma once

#include <QtGlobal>

#include "base/date_time.h"
#include "base/json.h"

namespace vesk {

enum class PlanState { free, active, expired };

struct AccountSummary {
  // `storedEmail` stands in for a record without an address.
  static AccountSummary from(const std::optional<Json>& record, const QString& storedEmail, DateTime now);

  QString email;  // Empty for a device account.
  bool hasPassword = false;
  QString deviceId;
  QString tier;  // "free" when the record has none.
  PlanState plan = PlanState::free;
  std::optional<QString> expireDate;
  bool invited = false;

  bool hasEmail() const { return !email.isEmpty(); }
  bool svip() const { return plan == PlanState::active && tier == "svip"; }
  QString tierLabel() const;
  quint32 tierColor() const;  // As ARGB.
};

// The expiry as the statistics show it: its date alone, or "-".
QString formatExpiryDate(const std::optional<QString>& date);
// With the days left, or the mark of a past expiry.
QString formatExpiryWithDays(const std::optional<QString>& date, DateTime now);
// The first eight characters, or "—" for none.
QString shortId(const QString& id);

}  // namespace vesk
