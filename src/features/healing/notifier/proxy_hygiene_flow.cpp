#include "features/healing/notifier/proxy_hygiene_flow.h"

#include "core/localization/auth_i18n.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/healing/data/system_proxy_hygiene.h"
#include "kestrincore/options/config_options.h"

namespace vesk {

Task<void> ProxyHygieneFlow::runProxyHygieneFlow(Start start) {
  if (start == Start::automatic && m_prompted) co_return;
  ConnectionDialogs& dialogs = m_container.get(connectionDialogsProvider);
  const bool ownsSysProxy = m_container.get(ConfigOptions::serviceMode).get() == ServiceMode::systemProxy;
  SystemProxyHygiene hygiene(
      m_container.get(systemProxySettingsProvider),
      ownsSysProxy ? std::optional(m_container.get(ConfigOptions::mixedPort).get()) : std::nullopt);

  const auto residual = hygiene.detect();
  if (!residual) {
    if (start == Start::automatic) co_return;
    co_return co_await dialogs.showCustomAlertFromErr(
        {serviceText("phNoResidualTitle"), serviceText("phNoResidualMsg")});
  }

  m_prompted |= start == Start::automatic;
  const Observable<QString> message = [residual = *residual] {
    const QString detail = residual.pacUrl ? serviceText("phResidualPac", {{"url", *residual.pacUrl}})
                                           : serviceText("phResidualProxy", {{"host", *residual.localProxy}});
    return serviceText("phDetectedMsg", {{"detail", detail}});
  };
  if (!co_await dialogs.showConfirmation([] { return serviceText("phDetectedTitle"); }, message,
                                         [] { return serviceText("phCleanUpBtn"); })) {
    co_return;
  }

  const auto backup = hygiene.clean();
  if (!backup) {
    co_await dialogs.showCustomAlertFromErr(
        {serviceText("phDetectedTitle"), serviceText("phCleanFailedMsg")});
  } else if (co_await dialogs.showConfirmation([] { return serviceText("phCleanedTitle"); },
                                               [] { return serviceText("phCleanedMsg"); },
                                               [] { return serviceText("phRestoreBtn"); })) {
    hygiene.restore(*backup);
  }
}

}  // namespace vesk
