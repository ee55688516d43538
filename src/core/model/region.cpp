#include "core/model/region.h"

#include "core/localization/translations.h"

namespace vesk {

Region regionFromCountryCode(const QString& code) {
  using enum Region;
  for (const Region region : {ir, cn, ru, af, br, tr}) {
    if (code.toUpper() == toText(region).toUpper()) return region;
  }
  return other;
}

QString present(Region region, const Translations& t) {
  const auto& names = t.pages.settings.routing.regions;
  switch (region) {
    case Region::ir: return names.ir;
    case Region::cn: return names.cn;
    case Region::ru: return names.ru;
    case Region::af: return names.af;
    case Region::id: return names.id;
    case Region::tr: return names.tr;
    case Region::br: return names.br;
    case Region::other: break;
  }
  return names.other;
}

}  // namespace vesk
