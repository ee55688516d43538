#include "support/whole_client.h"

#include "app/bootstrap.h"
#include "core/localization/locale_preferences.h"
#include "core/utils/region_detector.h"
#include "features/auth/data/session.h"
#include "features/auth/data/sign_in.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/profile/data/account_subscription.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/auto_sub_import.h"
#include "kestrincore/kestrin_core_service.h"
#include "sandbox/service/demo_data.h"
#include "support/screenshots.h"
#include "ui/theme/theme_preferences.h"

namespace vesk {
namespace {

TestContainer& deployed(TestContainer& container, const Deployment& settings) {
  container.deployment = settings;
  return container;
}

}  // namespace

ClientRun::ClientRun(TestFolder dataFolder, const Deployment& settings)
    : TestContainer(std::move(dataFolder)), core(deployed(*this, settings)) {
  clock.letRun();
  overrideValue(regionDetectorProvider, {.offsetMinutes = 0, .zoneName = "UTC"});
}

WholeClient::WholeClient(ClientSetup setup) : service(setup.nodes), m_prepare(std::move(setup.prepare)) {
  if (setup.prepareService) setup.prepareService(service);
  start(makeTestFolder(), setup.signedIn);
}

void WholeClient::restart() {
  const TestFolder folder = m_run->folder;
  const DateTime stopped = m_run->clock.now();
  m_run.reset();
  start(folder, false, stopped);
}

void WholeClient::start(TestFolder folder, bool signIn, std::optional<DateTime> after) {
  m_run = std::make_unique<ClientRun>(std::move(folder), service.deployment());
  if (after) m_run->clock.goOnFrom(*after);
  if (m_prepare) m_prepare(*m_run);
  if (signIn) {
    const ErrorText error = await(get(signInProvider).login(sandbox::kDemoEmail, sandbox::kDemoPassword));
    if (error) throw StateError(*error);
  }
  await(lazyBootstrap(*m_run));
  m_user.emplace(root());
}

void WholeClient::resize(int width, int height) const {
  host().setBounds({host().window.get().bounds.topLeft(), QSizeF(width, height)});
  settleViews();
}

// After a sign-in the profile of the device's own account stays active until the import of the account's
// own ends, and that import then removes it: a connect meanwhile could find its file gone.
bool WholeClient::hasProfile() const {
  const auto own = get(sessionProvider).isLoggedIn()
                       ? await(get(accountSubscriptionProvider).getSubscription(15s)).value_or("")
                       : QString();
  return eventually([&] {
    const auto profile = get(activeProfileProvider).profile().get();
    if (!profile || !get(accountSubscriptionProvider).isServiceSubscription(*profile)) return false;
    return own.isEmpty() || (subUuidOf(profile->url) == subUuidOf(own) &&
                             !get(autoSubImportProvider).state().get().isLoading());
  });
}

bool WholeClient::connect() const {
  if (!hasProfile()) return false;
  // As a user would, it waits for the state to come to rest: a connect is not taken while a stop is under
  // way, and the state goes on showing connected for a moment after the core has stopped.
  ConnectionNotifier& connection = get(connectionNotifierProvider);
  const KestrinCoreService& core = get(kestrinCoreServiceProvider);
  return eventually([&] {
    if (connection.is(ConnectionStatus::Kind::connected))
      return core.currentStatus().state == CoreState::started;
    if (connection.is(ConnectionStatus::Kind::disconnected) || connection.state().get().hasError())
      connection.retryConnection();
    return false;
  });
}

void WholeClient::capture(const QString& name) const {
  captureScreen(name, root(), [this](QWidget&, const ScreenVariant& variant) {
    get(themePreferencesProvider).changeThemeMode(variant.theme);
    get(localePreferencesProvider).changeLocale(variant.locale);
    resize(variant.size.width(), variant.size.height());
  });
}

}  // namespace vesk
