#include "sandbox/service/service_state.h"

#include <QRandomGenerator>

namespace vesk::sandbox {
namespace {

QString sixDigits() {
  return QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000));
}

Json* findEntry(QList<Json>& entries, const char* key, const Json& value) {
  const auto found =
      std::ranges::find_if(entries, [&](const Json& entry) { return field(entry, key) == value; });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

QString ServiceState::mailCode(const QString& email) {
  const QString code = sixDigits();
  mailedCodes.insert(email, code);
  announce(QString("Code for %1: %2").arg(email, code));
  return code;
}

QString ServiceState::issuePairingCode(const Account& account) {
  const QString code = sixDigits();
  pairingCodes.insert(code, account.id);
  return code;
}

Json& ServiceState::orderOf(const QString& orderNo) {
  Account* buyer =
      accounts.find([&](Account& account) { return findEntry(account.orders, "order_no", orderNo); });
  if (!buyer) throw Refusal{404, "No such order"};
  return entryWith(buyer->orders, "order_no", orderNo);
}

void ServiceState::payOrder(const QString& orderNo) {
  Json& order = orderOf(orderNo);
  Account* buyer =
      accounts.find([&](Account& account) { return findEntry(account.orders, "order_no", orderNo); });
  if (order["status"] != "pending") throw Refusal{409, "The order is not waiting for a payment"};
  order["status"] = "paid";
  order["paid_at"] = timeJson(QDateTime::currentDateTimeUtc());
  buyer->grant(toText(order["tier"]), order["days"].get<int>());
}

Json& entryWith(QList<Json>& entries, const char* key, const Json& value) {
  Json* entry = findEntry(entries, key, value);
  if (!entry) throw Refusal{404, "Not found: " + toText(value)};
  return *entry;
}

}  // namespace vesk::sandbox
