/*
 * Reads prices from plan JSON, compares sums with a tolerance and writes amounts and countdowns as
 * text. All figures are doubles, so both the comparisons and the rounding first forgive the tiny
 * errors of binary fractions; plain operators in their place would misjudge amounts that lie
 * exactly on a bound or a half.
 */
#include "features/checkout/model/money.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace vesk {
namespace {

double price(const Json& plan, bool discountActive, std::string_view currency) {
  const std::string listKey = "price_" + std::string(currency);
  const std::string discountKey = "discount_price_" + std::string(currency);
  const auto discounted = looseField<double>(plan, discountKey);
  // All three conditions must hold, so a plan with a label but no discounted price in this
  // currency falls back to its list price, and to 0 without that.
  if (discountActive && field(plan, "discount_label").is_string() && discounted) return *discounted;
  return looseField<double>(plan, listKey).value_or(0);
}

// A product such as 2.675 * 100 lands just below the half it stands for.
double roundedHalfAway(double scaled) {
  const double whole = std::trunc(scaled);
  const double fraction = std::abs(scaled - whole);
  // For 267.49999999999997 the fraction is close enough to a half, so 267 becomes 268. copysign
  // makes the step go away from zero, so -12.5 gives -13.
  if (std::abs(fraction - 0.5) < 1e-7) return whole + std::copysign(1.0, scaled);
  return std::round(scaled);
}

// Far below a cent, far above what a few sums and products of prices put beside the true figure.
bool withinRounding(double amount, double bound) {
  // The tolerance grows with the larger amount but never falls below 1e-9, so sums near zero still
  // compare as equal.
  return std::abs(amount - bound) <= 1e-9 * std::max({1.0, std::abs(amount), std::abs(bound)});
}

}  // namespace

double displayPrice(const Json& plan, bool discountActive) {
  return price(plan, discountActive, "cny");
}

double displayPriceUsdt(const Json& plan, bool discountActive) {
  return price(plan, discountActive, "usdt");
}

bool sumAtLeast(double amount, double bound) {
  return amount >= bound || withinRounding(amount, bound);
}

bool sumAbove(double amount, double bound) {
  return amount > bound && !withinRounding(amount, bound);
}

QString fixedDecimals(double value, int decimals) {
  const double factor = std::pow(10.0, decimals);
  const double rounded = roundedHalfAway(value * factor) / factor;
  // Rounding -0.001 to two places gives a negative zero, which would print as "-0.00" without this
  // test.
  return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

QString wholeOr(double value, int decimals) {
  const double cents = roundedHalfAway(value * 100);
  // Whole is judged at the cent, whatever `decimals` says: 24.999 is "25", but 24.96 with one
  // place is "25.0".
  return std::fmod(cents, 100) == 0 ? fixedDecimals(value, 0) : fixedDecimals(value, decimals);
}

QString exactCoinAmount(double value) {
  return formatReal(value);
}

// Time that has run out stays at "00:00:00" instead of going negative; 3725 gives "01:02:05".
QString countdownText(qint64 seconds) {
  const qint64 left = std::max<qint64>(seconds, 0);
  const auto twoDigits = [](qint64 number) { return QString::number(number).rightJustified(2, '0'); };
  return twoDigits(left / 3600) + ':' + twoDigits(left % 3600 / 60) + ':' + twoDigits(left % 60);
}

}  // namespace vesk
