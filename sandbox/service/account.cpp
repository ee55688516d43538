#include "sandbox/service/account.h"

namespace vesk::sandbox {

bool Account::isPaid() const {
  return tier != "free" && (!expiresAt.isValid() || expiresAt > QDateTime::currentDateTimeUtc());
}

double Account::quotaGb() const {
  if (!isPaid()) return 10;
  return tier == "svip" ? 2000 : 500;
}

void Account::grant(const QString& grantedTier, qint64 days) {
  const QDateTime start = isPaid() && expiresAt.isValid() ? expiresAt : QDateTime::currentDateTimeUtc();
  if (activeTier() != "svip") tier = grantedTier;
  expiresAt = start.addDays(days);
}

Json timeJson(const QDateTime& time) {
  return time.isValid() ? Json(time.toUTC().toString(Qt::ISODate)) : Json();
}

}  // namespace vesk::sandbox
