#include "core/localization/plural_rules.h"

#include <QtDebug>
#include <cmath>

namespace vesk {
namespace {

QStringList english(double n) {
  if (n == 0) return {"zero"};
  if (n == 1) return {"one"};
  return {};
}

QStringList french(double n) {
  if (n == 0) return {"zero", "one"};
  if (std::trunc(n) == 1) return {"one"};
  if (std::fmod(n, 1'000'000) == 0) return {"many"};
  return {};
}

// Remainders are never negative and ranges take fractions too, so 2.5 is "few" and 1.5 falls through to
// "other".
QStringList russian(double n) {
  if (n == 0) return {"zero"};
  const auto remainder = [n](double by) { return n - by * std::floor(n / by); };
  const double lastDigit = remainder(10);
  const double lastTwoDigits = remainder(100);
  if (lastDigit == 1 && lastTwoDigits != 11) return {"one"};
  if (lastDigit >= 2 && lastDigit <= 4 && !(lastTwoDigits >= 12 && lastTwoDigits <= 14)) return {"few"};
  if (lastDigit == 0 || (lastDigit >= 5 && lastDigit <= 9) || (lastTwoDigits >= 11 && lastTwoDigits <= 14)) {
    return {"many"};
  }
  return {};
}

QStringList specificCategories(const QString& languageCode, double n) {
  if (languageCode == "fr") return french(n);
  if (languageCode == "ru") return russian(n);
  if (languageCode != "en" && languageCode != "es") {
    qInfo("No plural rule is configured for \"%s\"; a fallback is used.", qUtf8Printable(languageCode));
  }
  return english(n);
}

}  // namespace

QStringList pluralCategories(const QString& languageCode, double n) {
  return specificCategories(languageCode, n) << "other";
}

}  // namespace vesk
