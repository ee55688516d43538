// Gives the router its table, by the width class, and its redirect, which sends the user to the intro and
// turns incoming links into the add-profile sheet.
#pragma once

#include "ui/router/router.h"

namespace vesk {

class RoutingConfigNotifier : public Owner {
public:
  explicit RoutingConfigNotifier(Container& container);

private:
  void setTable(std::optional<bool> mobile);  // None while the width class is not known.
  void refreshSoon();                         // Runs the redirect again after this job.
  std::optional<QUrl> redirect(const QUrl& location);
  std::optional<QString> takeLink(const QUrl& location);

  Container& m_container;
  Router& m_router;
  QString m_pendingLink;
  bool m_refreshPosted = false;
};

inline constexpr Provider<RoutingConfigNotifier> routingConfigNotifierProvider{
    "routingConfigNotifierProvider"};

}  // namespace vesk
