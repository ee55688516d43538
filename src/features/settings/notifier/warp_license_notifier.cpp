#include "features/settings/notifier/warp_license_notifier.h"

#include "core/logger/logger.h"
#include "kestrincore/kestrin_core_service.h"

namespace vesk {
namespace {

constexpr Logger loggy{"WarpLicenseNotifier"};
const Preference<bool> warpConsentGiven{"warp-consent-given", false};

}  // namespace

WarpLicenseNotifier::WarpLicenseNotifier(Container& container)
    : m_container(container), m_agreed(container.get(warpConsentGiven).get()) {}

Task<void> WarpLicenseNotifier::agree() {
  co_await m_container.get(warpConsentGiven).update(true);
  if (const auto generated = co_await settled(generateWarpConfigs()); !generated) {
    loggy.warning("error generating warp config", generated.error());
  }
  m_agreed.set(true);
}

Task<QString> WarpLicenseNotifier::generateWarpConfigs() {
  const QString first = co_await generate(&ConfigOptions::warp);
  const QString second = co_await generate(&ConfigOptions::warp2);
  co_return first + "\n" + second;
}

Task<QString> WarpLicenseNotifier::generate(const WarpAccountOptions* account) {
  auto& accountId = m_container.get(account->accountId);
  auto& accessToken = m_container.get(account->accessToken);
  const WarpResponse response =
      co_await m_container.get(kestrinCoreServiceProvider)
          .generateWarpConfig({.licenseKey = m_container.get(account->licenseKey).get(),
                               .accessToken = accessToken.get(),
                               .accountId = accountId.get()});
  co_await whenAll(accountId.update(response.accountId), accessToken.update(response.accessToken),
                   m_container.get(account->wireguardConfig).update(response.wireguardConfig));
  co_return response.log;
}

}  // namespace vesk
