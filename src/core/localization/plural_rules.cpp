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

QStringList russian(double n) {
  if (n == 0) return {"zero"};
  if (n != std::trunc(n)) return {};
  const double lastDigit = std::fmod(std::abs(n), 10);
  const double lastTwoDigits = std::fmod(std::abs(n), 100);
  if (lastTwoDigits >= 11 && lastTwoDigits <= 14) return {"many"};
  if (lastDigit == 1) return {"one"};
  if (lastDigit >= 2 && lastDigit <= 4) return {"few"};
  return {"many"};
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
