// The user's region, for routing rules and regional defaults.
#pragma once

#include "base/enum_names.h"

namespace vesk {

class Translations;

enum class Region { ir, cn, ru, af, id, tr, br, other };

constexpr auto enumNames(Region) {
  return std::array{"ir", "cn", "ru", "af", "id", "tr", "br", "other"};
}

Region regionFromCountryCode(const QString& code);
QString present(Region region, const Translations& t);

}  // namespace vesk
