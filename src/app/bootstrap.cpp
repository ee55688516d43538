#include "app/bootstrap.h"

#include <QWidget>

#include "app/app.h"
#include "app/core_wiring.h"
#include "app/healing_wiring.h"
#include "app/post_start_tasks.h"
#include "app/recovery_wiring.h"
#include "app/startup_step.h"
#include "core/analytics/analytics_controller.h"
#include "core/analytics/provider_log_observer.h"
#include "core/app_info/app_info.h"
#include "core/deployment/deployment.h"
#include "core/directories/app_directories.h"
#include "core/localization/locale_preferences.h"
#include "core/preferences/general_preferences.h"
#include "core/preferences/preferences_migration.h"
#include "core/utils/region_detector.h"
#include "features/auto_start/notifier/auto_start_notifier.h"
#include "features/control_plane/data/subscription_hosts.h"
#include "features/log/log_repository.h"
#include "features/nodes/notifier/node_choice.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "features/system_tray/notifier/system_tray_notifier.h"
#include "features/window/notifier/window_notifier.h"
#include "kestrincore/kestrin_core_service.h"
#include "kestrincore/options/config_options.h"
#include "platform/host.h"

namespace vesk {
namespace {

const Logger& loggy = Logger::bootstrap;
constexpr Duration kLongestWaitForCore = 1500ms;

Task<void> openFiles(Container& container) {
  co_await initStep(container, "directories", creating(container, appDirectoriesProvider));
  co_await container.get(sharedPreferencesProvider).open();
  co_await container.get(subscriptionHostsProvider)
      .configureCoreEndpointPolicy(container.get(appDirectoriesProvider).baseDir.path());

  container.get(loggerControllerProvider).init(container.get(logPathResolverProvider).appFile());
  for (const QString& problem : container.get(deploymentProvider).problems)
    loggy.error("deployment.json: ", problem);
}

Task<void> migrateOrClearPreferences(Container& container) {
  const auto migrated = co_await settled(PreferencesMigration::migrate(container));
  if (migrated) co_return;
  loggy.error("preferences migration failed", migrated.error());
  loggy.info("clearing preferences");
  co_await container.get(sharedPreferencesProvider).clear();
}

Task<void> loadSettings(Container& container) {
  co_await initStep(container, "app info", creating(container, appInfoProvider));
  co_await initStep(container, "preferences",
                    [&] { return container.get(sharedPreferencesProvider).open(); });
  if (auto& analytics = container.get(analyticsControllerProvider); analytics.state().get().value()) {
    co_await initStep(container, "analytics", [&] { return analytics.enableAnalytics(); });
  }
  co_await initStep(container, "preferences migration", [&] { return migrateOrClearPreferences(container); });
}

Task<void> openWindow(Container& container) {
  WindowNotifier& window = container.get(windowNotifierProvider);
  co_await initStep(container, "window controller", [&] { return window.build(); });
  loggy.debug("silent start [", container.get(Preferences::silentStart).get() ? "Enabled" : "Disabled", "]");
  if (window.startsHidden()) loggy.debug("silent start, remain hidden accessible via tray");
  co_await window.showOnStart();
  co_await initStep(container, "auto start service",
                    [&] { return container.get(autoStartNotifierProvider).build(); });
}

Task<void> openRepositories(Container& container) {
  const auto logs = initStep(container, "logs repository", [&] {
    if (const auto ready = container.get(logRepositoryProvider).init(); !ready) throw ready.error();
    return readyTask();
  });
  const auto profiles = initStep(container, "profile repository", [&] {
    if (const auto ready = container.get(profileRepositoryProvider).init(); !ready) throw ready.error();
    return readyTask();
  });
  const auto translations =
      initStep(container, "translations", creating(container, localePreferencesProvider));
  co_await whenAll(logs, profiles, translations);
}

// Only while the region is still the default and has not been guessed before.
Task<void> detectRegionOnce(Container& container) {
  auto& detected = container.get(Preferences::regionAutoDetected);
  auto& region = container.get(ConfigOptions::region);
  if (!detected.get() && region.get() == Region::other) {
    const Region found = regionFromCountryCode(container.get(regionDetectorProvider).detect());
    if (found != Region::other) {
      co_await whenAll(region.update(found), container.get(ConfigOptions::directDnsAddress).reset());
      loggy.info("region auto-detected → ", found);
    }
  }
  co_await detected.update(true);
}

Task<void> initCore(Container& container) {
  connectCore(container);
  return safeInitStep(container, "kestrin-core",
                      [&] { return container.get(kestrinCoreServiceProvider).init(); });
}

Task<void> loadActiveProfile(Container& container) {
  const auto state = container.get(activeProfileProvider).state();
  (co_await state.until([](const auto& profile) { return !profile.isLoading(); })).value();
}

}  // namespace

Task<void> lazyBootstrap(Container& container) {
  LoggerController& logs = container.get(loggerControllerProvider);
  logs.preInit();
  logs.installErrorHooks();
  connectInterface(container);
  const Stopwatch stopwatch(container.get(clockProvider));
  const SubscriptionTask subscriptionTask = fetchStartupSubscriptionUrl(container);

  co_await openFiles(container);
  co_await loadSettings(container);
  co_await openWindow(container);
  co_await openRepositories(container);
  co_await initStep(container, "logger controller", [&] {
    logs.postInit();
    return readyTask();
  });
  loggy.info(container.get(appInfoProvider).format());
  co_await container.get(Preferences::introCompleted).update(true);
  if (const auto detection = co_await settled(detectRegionOnce(container)); !detection) {
    loggy.warning("region auto-detect failed", detection.error());
  }

  const Task<void> coreTask = initCore(container);
  registerRecovery(container, coreTask);
  const Task<void> profileTask =
      safeInitStep(container, "active profile", [&] { return loadActiveProfile(container); }, 1s);
  co_await whenAll(profileTask, whenAny(coreTask, container.get(clockProvider).delay(kLongestWaitForCore)));
  co_await safeInitStep(container, "system tray", creating(container, systemTrayNotifierProvider), 1s);

  loggy.info("bootstrap took [", stopwatch.milliseconds(), "ms]");
  container.setObserver(std::make_unique<ProviderLogObserver>());
  container.get(nodeChoiceProvider);
  startHealing(container);
  container.get(hostProvider).embed(buildApp(container));
  postSplashTasks(container, subscriptionTask, coreTask);
}

}  // namespace vesk
