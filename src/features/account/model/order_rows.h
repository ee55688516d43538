// How the order history writes one order.
#pragma once

#include "base/json.h"

namespace vesk {

enum class OrderBadge { pending, paid, cancelled };

OrderBadge orderBadge(const Json& order);  // A missing status is pending.
QString orderDate(const Json& order);      // "2025-03-01 08:15"; the payment's when it is paid.
QString orderAmount(const Json& order);    // "¥30.00", or "$7.10" for a coin order.
QString orderPlanTitle(const Json& order, const QString& language);

}  // namespace vesk
