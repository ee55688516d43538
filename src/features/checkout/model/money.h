// How the checkout reads, compares and writes prices. Nothing here rounds a price that is sent; the
// figures that are shown, and the sums that are compared, are rounded halves away from zero.
#pragma once

#include "base/json.h"

namespace vesk {

// The plan's price in yuan or in USDT: the discounted one only while a discount runs and the plan takes
// part in it (it carries a "discount_label").
double displayPrice(const Json& plan, bool discountActive);
double displayPriceUsdt(const Json& plan, bool discountActive);

// A sum in whole cents, for comparing sums as they are shown: 25 - 24.99 is one cent, where in binary
// fractions it is a little more. What is not a number stays one, and compares false.
double wholeCents(double amount);

// Exactly `decimals` places, halves away from zero: 2.675 is "2.68", -0.125 is "-0.13".
QString fixedDecimals(double value, int decimals);
// No places for a whole number, else `decimals` of them: 25 is "25", 24.5 is "24.50".
QString wholeOr(double value, int decimals);
// A coin amount as it must be sent: every digit, never rounded, and at least one place (5 is "5.0").
QString exactCoinAmount(double value);

// Hours, minutes and seconds of two digits each; hours are not capped (360000 is "100:00:00").
QString countdownText(qint64 seconds);

}  // namespace vesk
