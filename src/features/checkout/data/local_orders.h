// The latest orders as this client knows them, newest first, so that the history shows them without the
// service. Only "order_no" and "status" mean something here. A write that fails is let go.
#pragma once

#include "core/preferences/preference_store.h"

namespace vesk {

class LocalOrders {
public:
  explicit LocalOrders(Container& container) : m_store(container.get(sharedPreferencesProvider)) {}

  QList<Json> getLocalRecentOrders() const;
  // An order that is known already keeps its place and takes the new members.
  void rememberLocalOrder(const Json& order);
  void updateLocalOrderStatus(const QString& orderNo, const QString& status);

  // Lays the service's history over the local one, and keeps the start of the result.
  QList<Json> mergeHistory(const QList<Json>& history);

private:
  void store(const QList<Json>& orders);

  PreferenceStore& m_store;
};

inline constexpr Provider<LocalOrders> localOrdersProvider{"localOrdersProvider"};

}  // namespace vesk
