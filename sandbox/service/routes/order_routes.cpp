// Plans and orders. An order's payment page shows what it is for, and its button pays it.
#include "sandbox/service/routes/routes.h"

namespace vesk::sandbox {
namespace {

// The discounted price wins if the plan has one. The full price is looked up in either case, and
// at() throws if it is missing, so a plan needs both price_cny and price_usdt.
Json price(const Json& plan, const std::string& currency) {
  return plan.value("discount_price_" + currency, plan.at("price_" + currency));
}

// Creates an order for both ways of paying; the caller's payment fields are merged in. A "chain"
// among them marks a coin order, and payInfo() and paymentPage() rely on that key too.
Response place(ServiceState& state, const Request& request, const Json& payment) {
  Account& account = state.accounts.authenticate(request);
  const Json plan = entryWith(state.plans, "id", request.json().at("plan_id"));
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // The time has a resolution of one second, so the running counter keeps two orders of the same
  // second apart. It is raised here, before the coin amount below uses it.
  const QString number = "VK" + now.toString("yyMMddHHmmss") + QString::number(++state.lastOrder);
  const QString payUrl = state.webOrigin + "/pay/" + number;

  Json order{{"order_no", number},
             {"status", "pending"},
             {"plan_id", plan["id"]},
             {"plan_name", plan["name"]},
             {"tier", plan["tier"]},
             {"days", plan["days"]},
             {"bonus_days", 0},
             {"amount_cny", price(plan, "cny")},
             {"amount_usdt", price(plan, "usdt")},
             {"created_at", timeJson(now)}};
  order.update(payment);
  // The last digits tell transfers to the one address apart.
  if (payment.contains("chain")) {
    // Adds 0 to 9 thousandths, taken from the counter's last digit. A price of 4.99 with the
    // counter at 23 gives 4990 + 3, so 4.993. Rounding to whole thousandths first keeps
    // floating-point noise out of the amount.
    order["pay_amount_usdt"] =
        (qRound(price(plan, "usdt").get<double>() * 1000) + state.lastOrder % 10) / 1000.0;
  }
  // The list keeps its own copy, so the order must be complete by now. The newest comes first.
  account.orders.prepend(order);
  state.announce(QString("Order %1 is paid on %2").arg(number, payUrl));
  // A coin client gets no page address and asks payInfo() for the amount and the receiving
  // address. The announced page still pays such an order.
  if (payment.contains("chain")) return jsonResponse({{"order_no", number}});
  return jsonResponse({{"order_no", number}, {"pay_url", payUrl}});
}

Response createCoinOrder(ServiceState& state, const Request& request) {
  const QString token = request.text("token");
  // The coin is named twice in a request, and the two must agree.
  if ((token != "usdt" && token != "usdc") || request.text("payment_method") != token) {
    throw Refusal{422, "Unknown coin"};
  }
  return place(state, request, {{"payment_method", token}, {"chain", request.text("chain")}});
}

Response createCnyOrder(ServiceState& state, const Request& request) {
  // Has no "chain", so the order is treated as one in yuan from here on.
  return place(state, request,
               {{"payment_method", request.text("channel")}, {"gateway", request.text("gateway")}});
}

// Searches the signed-in account's own orders, so another account's number is not found. The
// result refers to the stored order, which is what lets cancel() change it.
Json& orderOf(ServiceState& state, const Request& request) {
  return entryWith(state.accounts.authenticate(request).orders, "order_no", request.params["order"]);
}

Response payInfo(ServiceState& state, const Request& request) {
  const Json& order = orderOf(state, request);
  if (!order.contains("chain")) throw Refusal{400, "This order is not paid in coins"};
  return jsonResponse({{"order_no", order["order_no"]},
                       {"usdt_address", "SandboxAddressSendNoCoinsHere00000"},
                       {"pay_amount_usdt", order["pay_amount_usdt"]},
                       {"token", order["payment_method"]},
                       {"chain", order["chain"]}});
}

Response status(ServiceState& state, const Request& request) {
  return jsonResponse({{"status", orderOf(state, request)["status"]}});
}

Response cancel(ServiceState& state, const Request& request) {
  Json& order = orderOf(state, request);
  // Pending and cancelled orders pass, so cancelling twice does no harm.
  if (order["status"] == "paid") throw Refusal{409, "The order is already paid"};
  order["status"] = "cancelled";
  return okResponse();
}

Response history(ServiceState& state, const Request& request) {
  return jsonResponse({{"orders", state.accounts.authenticate(request).orders}});
}

Response page(const QString& body) {
  return {200, "text/html; charset=utf-8",
          ("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Sandbox payment</title></head><body>" +
           body + "</body></html>")
              .toUtf8()};
}

// Text from plans and orders goes through here before it enters the HTML.
QString escaped(const Json& value) {
  return toText(value).toHtmlEscaped();
}

// Opened in a browser, which has no account token, so the order is looked up by its number in the
// whole state and not through orderOf() above.
Response paymentPage(ServiceState& state, const Request& request) {
  const QString number = request.params["order"];
  const Json& order = state.orderOf(number);
  const bool coin = order.contains("chain");
  // A coin amount is shown unrounded, because its thousandths identify the transfer. A yuan amount
  // gets two decimals.
  const QString amount =
      coin ? escaped(order["pay_amount_usdt"]) + " " + escaped(order["payment_method"]).toUpper()
           : "¥" + QString::number(order["amount_cny"].get<double>(), 'f', 2);
  // The form names no action, so the browser posts to the page's own address, where pay() answers.
  // An order that is no longer pending shows its status instead of the button.
  const QString action =
      order["status"] == "pending"
          ? QString(R"(<form method="post"><button type="submit">Pay %1</button></form>)").arg(amount)
          : "<p>This order is " + escaped(order["status"]) + ".</p>";
  // The four values are filled in by one arg() call, so a percent sign and digit inside a plan's
  // name is not taken for a placeholder.
  return page(QString("<h1>%1</h1><p>Order %2 · %3</p>%4")
                  .arg(escaped(order["plan_name"]), number.toHtmlEscaped(), amount, action));
}

Response pay(ServiceState& state, const Request& request) {
  state.payOrder(request.params["order"]);
  return page("<p>Paid. The client notices within seconds.</p>");
}

}  // namespace

void addOrderRoutes(Router& router) {
  router.get("/api/plans/", [](ServiceState& state, const Request&) { return jsonResponse(state.plans); });
  router.post("/api/orders/", createCoinOrder);
  router.post("/api/pay/create", createCnyOrder);
  router.get("/api/orders/pay-info/{order}", payInfo);
  router.get("/api/orders/status/{order}", status);
  router.post("/api/orders/cancel/{order}", cancel);
  router.get("/api/user/orders", history);
  // One address for both: GET shows the order, POST pays it.
  router.get("/pay/{order}", paymentPage);
  router.post("/pay/{order}", pay);
}

}  // namespace vesk::sandbox
