#include "features/intro/model/region_locale.h"

namespace vesk {

RegionLocale regionLocaleOf(const QString& countryCode) {
  static const QHash<QString, RegionLocale> table{
      {"IR", {Region::ir, AppLocale::fa}},   {"CN", {Region::cn, AppLocale::zhCn}},
      {"RU", {Region::ru, AppLocale::ru}},   {"AF", {Region::af, AppLocale::fa}},
      {"BR", {Region::br, AppLocale::ptBr}}, {"TR", {Region::tr, AppLocale::tr}}};
  return table.value(countryCode.toUpper(), RegionLocale());
}

}  // namespace vesk
