#include "core/utils/region_detector.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include "base/clock.h"

namespace vesk {
namespace {

struct ZoneNames {
  QString country;
  QStringList cities;  // The last part of a name such as "asia/tehran".
  QStringList abbreviations;
  QStringList fragments;
};

const QList<ZoneNames> kZones{
    {"IR", {"tehran"}, {"irst", "irdt"}, {"iran"}},
    {"AF", {"kabul"}, {"aft"}, {"afghanistan"}},
    {"TR", {"istanbul"}, {"trt"}, {"turkey", "istanbul"}},
    {"CN", {"shanghai", "chongqing", "urumqi", "harbin"}, {}, {"china", "beijing"}},
    {"RU",
     {"moscow",   "kaliningrad", "samara",  "yekaterinburg", "omsk",    "novosibirsk", "barnaul",
      "tomsk",    "krasnoyarsk", "irkutsk", "chita",         "yakutsk", "vladivostok", "magadan",
      "sakhalin", "kamchatka",   "anadyr",  "volgograd",     "saratov", "astrakhan"},
     {"msk", "yekt", "omst", "krat", "irkt", "yakt", "vlat", "magt", "pett", "sakt", "sret"},
     {"russia", "moscow", "ekaterinburg", "kaliningrad", "yakutsk", "vladivostok", "magadan", "sakhalin",
      "kamchatka", "astrakhan", "saratov", "volgograd", "altai", "tomsk", "transbaikal", "n. central asia",
      "north asia"}},
    {"BR",
     {"sao_paulo", "fortaleza", "recife", "manaus", "belem", "cuiaba", "bahia", "rio_branco", "noronha",
      "porto_velho", "campo_grande"},
     {"brt", "brst"},
     {"brazil", "brasilia", "e. south america", "central brazilian", "tocantins", "bahia"}},
};

const QHash<QString, QString> kCountryByLanguage{{"fa", "IR"}, {"ps", "AF"}, {"tr", "TR"},
                                                 {"zh", "CN"}, {"ru", "RU"}, {"pt", "BR"}};

std::optional<QString> fromTzName(const QString& name, int offsetMinutes) {
  if (name.contains('/')) {
    const QString city = name.section('/', -1).replace(' ', '_');
    for (const ZoneNames& zone : kZones) {
      if (zone.cities.contains(city)) return zone.country;
    }
  }
  if (name == "cst" && offsetMinutes == 480) return "CN";
  const auto isInName = [&](const QString& fragment) { return name.contains(fragment); };
  for (const ZoneNames& zone : kZones) {
    if (zone.abbreviations.contains(name) || std::ranges::any_of(zone.fragments, isInName))
      return zone.country;
  }
  return std::nullopt;
}

QStringList candidatesForOffset(int minutes) {
  if (minutes % 60 != 0) return {};
  const int hours = minutes / 60;
  QStringList countries;
  if (hours == 3) countries << "TR";
  if (hours == 8) countries << "CN";
  if (hours >= 2 && hours <= 12) countries << "RU";
  if (hours >= -5 && hours <= -2) countries << "BR";
  return countries;
}

// The language, and the country if there is one.
std::pair<QString, QString> parseLocale(const QString& name) {
  static const QRegularExpression separators("[_.-]");
  const QStringList parts = name.split(separators);
  const auto country =
      std::find_if(parts.begin() + 1, parts.end(), [](const QString& part) { return part.size() == 2; });
  return {parts.first().toLower(), country == parts.end() ? QString() : country->toUpper()};
}

}  // namespace

QString RegionDetector::detect() const {
  const auto [language, country] = parseLocale(localeName);
  if (offsetMinutes == 210) return "IR";
  if (offsetMinutes == 270) return country == "IR" ? "IR" : "AF";
  if (const auto named = fromTzName(zoneName.trimmed().toLower(), offsetMinutes)) return *named;

  const QStringList candidates = candidatesForOffset(offsetMinutes);
  for (const QString& guess : {country, kCountryByLanguage.value(language)}) {
    if (candidates.contains(guess)) return guess;
  }
  return "US";
}

constinit const Provider<RegionDetector> regionDetectorProvider{
    "regionDetectorProvider", [](Container& container) {
      const QDateTime now = container.get(clockProvider).now().toQDateTime();
      return std::make_shared<RegionDetector>(
          RegionDetector{now.offsetFromUtc() / 60, QString::fromLatin1(QTimeZone::systemTimeZoneId()),
                         QLocale::system().name()});
    }};

}  // namespace vesk
