// How often a subscription is refreshed, in words.
#pragma once

#include <QString>

namespace vesk {

class Translations;

// 0 is "Auto"; 30 hours are "1 day 6 hours".
QString updateIntervalText(qint64 hours, const Translations& t);

}  // namespace vesk
