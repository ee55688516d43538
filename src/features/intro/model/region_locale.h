// The routing region and the language that a country suggests on a first start.
#pragma once

#include "core/localization/app_locale.h"
#include "core/model/region.h"

namespace vesk {

struct RegionLocale {
  Region region = Region::other;
  AppLocale locale = AppLocale::en;

  bool operator==(const RegionLocale&) const = default;
};

// Any country outside the table, Indonesia among them, gets `other` and English.
RegionLocale regionLocaleOf(const QString& countryCode);

}  // namespace vesk
