// How a billing cycle is named and what it saves against paying by the month.
#pragma once

#include "base/json.h"

namespace vesk {

struct PlanPackageSpec;

QString cycleTagLabel(int days);
QString cyclePillShortLabel(int days);

struct CycleMeta {
  QString title;
  QString subtitle;
  QString duration;  // Empty for a month or less.
};

// `price` is the cycle's shown price in yuan.
CycleMeta cycleMeta(int days, double price);

// What one month costs in this package: its first 30-day cycle, else its base plan.
double referenceMonthlyPrice(const PlanPackageSpec& spec, bool discountActive);
// Against paying `monthly` for as many months; 0 for a month or less.
double cycleSaving(int days, double price, double monthly);
// The badge text, or empty when the saving is too small to show.
QString savingBadge(double saving);

// The plans of the cycle pills of one tier: 1 to 29 days for "trial", else that tier at 30 days or more.
QList<Json> cyclePlansOf(const QList<Json>& plans, const QString& tier, const Json& selected);

}  // namespace vesk
