#include "core/utils/formatters.h"

#include <array>
#include <cmath>

#include "core/localization/translations.h"

namespace vesk {
namespace {

// QLocale has a long and a short date, but none with an abbreviated month.
const char* mediumDate(AppLocale locale) {
  switch (locale) {
    case AppLocale::en: return "MMM d, yyyy";
    case AppLocale::ptBr: return "d 'de' MMM 'de' yyyy";
    case AppLocale::ru: return "d MMM yyyy 'г.'";
    case AppLocale::zhCn:
    case AppLocale::zhTw: return "yyyy年M月d日";
    default: return "d MMM yyyy";
  }
}

}  // namespace

QString ByteFormatter::size(qint64 bytes) {
  constexpr std::array kUnits{"B", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
  auto amount = static_cast<double>(bytes);
  std::size_t unit = 0;
  for (; amount >= 1024; ++unit) amount /= 1024;
  return QString::number(std::round(amount * 100) / 100, 'f', QLocale::FloatingPointShortest) +
         kUnits.at(unit);
}

QString ByteFormatter::speed(qint64 bytesPerSecond) {
  return size(bytesPerSecond) + "/s";
}

QString DateTimeFormatter::format(const DateTime& time) {
  const AppLocale locale = t().locale();
  return platformLocale(locale).toString(time.toQDateTime(), QString(mediumDate(locale)) + " HH:mm");
}

}  // namespace vesk
