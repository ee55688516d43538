// How the checkout reads, compares and writes prices. Nothing here rounds a price that is sent; the
// figures that are shown are rounded halves away from zero.
#pragma once

#include "base/json.h"

namespace vesk {

// The plan's price in yuan or in USDT: the discounted one only while a discount runs and the plan takes
// part in it (it carries a "discount_label").
double displayPrice(const Json& plan, bool discountActive);
double displayPriceUsdt(const Json& plan, bool discountActive);

// Sums compared as the amounts they stand for: what binary fractions leave over is forgiven (2.8 - 2.1
// is at least 0.7, 25 - 24.99 is not above 0.01), a part of a cent is not (0.696 is short of 0.7). What is
// not a number compares false.
bool sumAtLeast(double amount, double bound);
bool sumAbove(double amount, double bound);

// Exactly `decimals` places, halves away from zero: 2.675 is "2.68", -0.125 is "-0.13".
QString fixedDecimals(double value, int decimals);
// No places for a whole number, else `decimals` of them: 25 is "25", 24.5 is "24.50".
QString wholeOr(double value, int decimals);
// A coin amount as it must be sent: every digit, never rounded, and at least one place (5 is "5.0").
QString exactCoinAmount(double value);

// Hours, minutes and seconds of two digits each; hours are not capped (360000 is "100:00:00").
QString countdownText(qint64 seconds);

}  // namespace vesk
