#include "features/profile/model/update_interval.h"

#include "core/localization/translations.h"

namespace vesk {

QString updateIntervalText(qint64 hours, const Translations& t) {
  if (hours <= 0) return t.common.auto_;
  if (hours < 24) return t.common.interval.hour(hours);
  return t.common.interval.day(hours / 24) + " " + t.common.interval.hour(hours % 24);
}

}  // namespace vesk
