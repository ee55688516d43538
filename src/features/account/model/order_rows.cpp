#include "features/account/model/order_rows.h"

#include <QRegularExpression>

#include "core/localization/auth_i18n.h"
#include "features/checkout/model/money.h"

namespace vesk {

OrderBadge orderBadge(const Json& order) {
  const QString status = looseField<QString>(order, "status").value_or("pending").toLower();
  if (status == "pending") return OrderBadge::pending;
  return status == "paid" ? OrderBadge::paid : OrderBadge::cancelled;
}

QString orderDate(const Json& order) {
  QString date = looseField<QString>(order, "created_at").value_or("");
  const QString paidAt = looseField<QString>(order, "paid_at").value_or("");
  if (orderBadge(order) == OrderBadge::paid && !paidAt.isEmpty()) date = paidAt;
  if (date.size() >= 16) return date.left(16).replace('T', ' ');
  return date.size() >= 10 ? date.left(10) : date;
}

QString orderAmount(const Json& order) {
  if (const auto cny = looseField<double>(order, "amount_cny"); cny && sumAbove(*cny, 0)) {
    return "¥" + fixedDecimals(*cny, 2);
  }
  auto usdt = looseField<double>(order, "pay_amount_usdt");
  if (!usdt) usdt = looseField<double>(order, "amount_usdt");
  return usdt ? "$" + fixedDecimals(*usdt, 2) : "¥0.00";
}

namespace {

QString cycleLabel(int days) {
  if (days >= 360) return serviceText("pfCycleAnnual");
  if (days >= 180) return serviceText("pfCycleHalfYear");
  if (days >= 85) return serviceText("pfCycleQuarterly");
  if (days > 7) return serviceText("pfCycleMonthly");
  return serviceText("pfCycleTrial", {{"d", days}});
}

}  // namespace

QString orderPlanTitle(const Json& order, const QString& language) {
  const QString name = looseField<QString>(order, "plan_name").value_or("").trimmed();
  const int days = int(jsonWholeNumber(field(order, "days")).value_or(30));
  static const QRegularExpression discount(R"(\s*\d+(\.\d+)?折)");
  static const QRegularExpression cycleWords(R"(\s*(月付|季付|半年付|年付|套餐))");
  QString cleaned = QString(name).remove(discount).remove(cycleWords).trimmed();
  if (cleaned.isEmpty() || cleaned.toUpper() == "VIP") {
    cleaned = "标准-200GB";
  } else if (cleaned.toUpper() == "SVIP") {
    cleaned = "高级-SVIP专线";
  }
  if (language == "zh" && name.contains(u'·')) return name;
  if (language != "zh") {
    const QList<std::pair<QString, QString>> words{{"体验套餐", "pfPlanTrial"}, {"3天体验", "pfPlan3dTrial"},
                                                   {"标准-", "pfPlanStd"},      {"高级-", "pfPlanPro"},
                                                   {"进阶-", "pfPlanPro"},      {"旗舰-", "pfPlanUlt"},
                                                   {"专线", "pfPlanDedicated"}, {"流量包", "pfPlanDataPack"}};
    for (const auto& [word, key] : words) cleaned.replace(word, serviceText(key));
    cleaned = cleaned.trimmed();
  }
  return cleaned + " · " + cycleLabel(days);
}

}  // namespace vesk
