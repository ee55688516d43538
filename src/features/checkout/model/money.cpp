#include "features/checkout/model/money.h"

#include <cmath>

#include "base/text.h"

namespace vesk {
namespace {

double price(const Json& plan, bool discountActive, std::string_view currency) {
  const std::string listKey = "price_" + std::string(currency);
  const std::string discountKey = "discount_price_" + std::string(currency);
  const auto discounted = looseField<double>(plan, discountKey);
  if (discountActive && field(plan, "discount_label").is_string() && discounted) return *discounted;
  return looseField<double>(plan, listKey).value_or(0);
}

// A product such as 2.675 * 100 lands just below the half it stands for.
double roundedHalfAway(double scaled) {
  const double whole = std::trunc(scaled);
  const double fraction = std::abs(scaled - whole);
  if (std::abs(fraction - 0.5) < 1e-7) return whole + std::copysign(1.0, scaled);
  return std::round(scaled);
}

}  // namespace

double displayPrice(const Json& plan, bool discountActive) {
  return price(plan, discountActive, "cny");
}

double displayPriceUsdt(const Json& plan, bool discountActive) {
  return price(plan, discountActive, "usdt");
}

double wholeCents(double amount) {
  return roundedHalfAway(amount * 100);
}

QString fixedDecimals(double value, int decimals) {
  const double factor = std::pow(10.0, decimals);
  const double rounded = roundedHalfAway(value * factor) / factor;
  return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

QString wholeOr(double value, int decimals) {
  const QString shown = fixedDecimals(value, decimals);
  const double rounded = shown.toDouble();
  return rounded == std::trunc(rounded) ? fixedDecimals(value, 0) : shown;
}

QString exactCoinAmount(double value) {
  return formatReal(value);
}

QString countdownText(qint64 seconds) {
  const qint64 left = std::max<qint64>(seconds, 0);
  const auto twoDigits = [](qint64 number) { return QString::number(number).rightJustified(2, '0'); };
  return twoDigits(left / 3600) + ':' + twoDigits(left % 3600 / 60) + ':' + twoDigits(left % 60);
}

}  // namespace vesk
