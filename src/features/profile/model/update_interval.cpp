#include "features/profile/model/update_interval.h"

#include "core/localization/translations.h"

namespace vesk {

QString updateIntervalText(qint64 hours, const Translations& t) {
  if (hours <= 0) return t.common.auto_;
  if (hours < 24) return t.common.interval.hour(hours);
  const qint64 days = hours / 24;  // Whole days, and the hours left over.
  return t.common.interval.day(double(days)) + " " + t.common.interval.hour(double(hours % 24));
}

}  // namespace vesk
