/*
 * Shows the account's orders, in a sheet or as a tab page, with an expandable row for each.
 * orderHistoryList fills a shared OrderList from the local orders first and then from the service,
 * and its `dynamic` body rebuilds the rows when the list changes. A pending order can be cancelled
 * in that list or handed to the hook that resumes its payment. The sheet passes its close action
 * down so that it is closed before the payment resumes; the tab has nothing to close.
 */
#include "features/account/widget/order_history.h"

#include "core/localization/auth_i18n.h"
#include "features/account/model/order_rows.h"
#include "features/checkout/data/local_orders.h"
#include "features/checkout/data/orders.h"
#include "ui/kit.h"

namespace vesk {
namespace {

// `expanded` holds a single order number, so opening one order closes another. `owner` is declared
// last and therefore destroyed first, which ends the lifetime of the fetch while the states it
// writes still exist.
struct OrderList {
  State<QList<Json>> orders;
  State<bool> loading{true};
  State<QString> expanded;
  Owner owner;
};

// Each status has a fill of its own, which reads better on a dark card than a tint of its ink.
View badgeOf(OrderBadge badge) {
  switch (badge) {
    case OrderBadge::pending:
      return pill(live("pfOrderPending"), Color(0xFFD97706, 0xFFFBBF24))
          .background(Color(0xFFFEF3C7, 0xFF3E2D19));
    case OrderBadge::paid:
      return pill(live("pfOrderCompleted"), Color(0xFF15803D, 0xFF34D399))
          .background(Color(0xFFDCFCE7, 0xFF19352A));
    case OrderBadge::cancelled: break;
  }
  return pill(live("pfOrderCancelled"), colors::onSurfaceVariant)
      .background(Color::byTheme(colors::surfaceContainerHighest, Color(0xFF2E313B)));
}

View detailRow(Text label, Text value) {
  return row(text(label).fontSize(12).color(colors::onSurfaceVariant).width(82),
             text(value).fontSize(12).expand());
}

// Matches exact lower-case names and returns another method as it came. `usdt` becomes USDT, and
// an empty method stays empty, which orderRow takes as the sign to leave the line out.
QString methodLabel(const QString& method) {
  if (method == "alipay") return serviceTextOr("alipay", "支付宝");
  if (method == "wechat") return serviceTextOr("wechatPay", "微信支付");
  if (method == "usdt" || method == "usdc") return method.toUpper();
  return method;
}

View orderRow(Container& container, const std::shared_ptr<OrderList>& list, int index, bool renewal,
              const std::function<void()>& beforeResume) {
  const Json order = list->orders.get().at(index);
  const QString number = looseField<QString>(order, "order_no").value_or("");
  const OrderBadge badge = orderBadge(order);
  const QString date = orderDate(order);
  const Action cancel = [&container, list, index, number] {
    // Changes a copy and sets the whole list, since it is `set` that makes the rows rebuild. The
    // order is marked as cancelled before the request goes out, without waiting for the service.
    QList<Json> orders = list->orders.get();
    orders[index]["status"] = "cancelled";
    list->orders.set(orders);
    container.get(ordersProvider).cancelOrder(number);
  };
  const Action resume = [&container, beforeResume, order] {
    // `beforeResume` is empty on the tab, and the hook itself may be unset; in that case nothing
    // is resumed.
    if (beforeResume) beforeResume();
    const auto& resumeOrder = container.get(destinationsProvider).resumeOrder;
    if (resumeOrder) resumeOrder(container, order);
  };
  const View actions = badge == OrderBadge::pending
                           ? row(textButton(live("cancel"), cancel).named("cancelOrder"),
                                 filledButton(live("pfContinuePay"), resume).named("continuePay"))
                                 .spacing(4)
                           : View();
  const QString kind = serviceText(renewal ? "pfOrderRenewal" : "pfOrderNew");
  const View summary =
      row(column(text(orderPlanTitle(order, AuthI18n::normalizeLang(AuthI18n::currentLang()))).font(14, 700),
                 text(date.isEmpty() ? kind : kind + " · " + date, Type::caption))
              .spacing(2)
              .expand(),
          column(text(orderAmount(order)).font(14, 700).tabular(), badgeOf(badge))
              .align(Align::end)
              .spacing(4),
          actions)
          .spacing(10)
          .onTap(number.isEmpty() ? Action() : Action([list, number] {
            // A second tap on the open order closes it; a tap on another one opens that instead.
            list->expanded.set(list->expanded.get() == number ? QString() : number);
          }));
  // A bonus of 0 or less adds no text, and missing `days` count as 30. An order of 90 days with a
  // bonus of 7 gets both parts, joined in that order.
  const int bonus = int(jsonWholeNumber(field(order, "bonus_days")).value_or(0));
  const QString duration =
      serviceText("orderDays", {{"n", jsonWholeNumber(field(order, "days")).value_or(30)}}) +
      (bonus > 0 ? serviceText("orderBonusDays", {{"n", bonus}}) : QString());
  const QString method = methodLabel(looseField<QString>(order, "payment_method").value_or(""));
  const View details = column(divider(), detailRow(live("orderNo"), number),
                              method.isEmpty() ? View() : detailRow(live("orderMethod"), method),
                              detailRow(live("orderDuration"), duration))
                           .spacing(6)
                           .visibleWhile([list, number] { return list->expanded.get() == number; });
  return column(summary, details).spacing(8).padding(14, 12).named("order:" + number);
}

View orderHistoryList(Container& container, const std::function<void()>& beforeResume) {
  const auto list = std::make_shared<OrderList>();
  const QList<Json> local = container.get(localOrdersProvider).getLocalRecentOrders();
  // Local orders show at once. Without them `loading` stays true until the service answers, so the
  // empty text does not appear too early.
  if (!local.isEmpty()) {
    list->orders.set(local);
    list->loading.set(false);
  }
  spawn(list->owner.lifetime(), [&container, list]() -> Task<void> {
    // Replaces the local orders as a whole. `orders` is set before `loading`, so the spinner gives
    // way to the list and not to the empty text.
    list->orders.set(co_await container.get(ordersProvider).getMyOrders());
    list->loading.set(false);
  });
  return dynamic([&container, list, beforeResume] {
    if (list->loading.get()) return center(spinner()).padding(40);
    const QList<Json> orders = list->orders.get();
    if (orders.isEmpty()) return center(text(live("ordersEmpty"), Type::muted)).padding(40);
    qsizetype firstPaid = -1;
    // Walks back from the end to the last paid entry, which is the earliest payment in a list that
    // runs newest first. With paid, cancelled, paid, pending the index is 2: rows 0 and 1 are
    // labelled renewals, rows 2 and 3 new orders. Without a paid order it stays -1 and no row is a
    // renewal.
    for (qsizetype i = orders.size() - 1; i >= 0 && firstPaid < 0; --i) {
      if (looseField<QString>(orders[i], "status") == "paid") firstPaid = i;
    }
    const View rows = column().spacing(0);
    for (int i = 0; i < orders.size(); ++i) {
      if (i > 0) rows.element()->add(divider().element());
      rows.element()->add(
          orderRow(container, list, i, firstPaid >= 0 && i < firstPaid, beforeResume).element());
    }
    return card(rows).padding(0);
  });
}

}  // namespace

Task<void> showOrderHistorySheet(Container& container) {
  co_await container.get(overlaysProvider)
      .showSheet<bool>(
          [&container](const Close<bool>& close) {
            return column(row(text(live("navOrders"), Type::title).expand(),
                              iconButton(icons::close, live("btnClose"), close)),
                          scrollView(orderHistoryList(container, close)).expand())
                .spacing(10)
                .padding(20, 8, 20, 20);
          },
          {.maxWidth = 860, .maxHeight = 0.92, .radius = 20, .dragHandle = true});
}

View ordersTabPage(const PageContext& context) {
  return page({live("navOrders"), context.onBack, {}}, pageBody(orderHistoryList(context.container, {}), 860))
      .named("ordersPage");
}

}  // namespace vesk
