#include "features/auto_start/notifier/auto_start_notifier.h"

#include "core/app_info/app_info.h"
#include "core/directories/app_directories.h"
#include "core/logger/logger.h"
#include "core/preferences/preference_store.h"
#include "platform/this_program.h"

namespace vesk {
namespace {

constexpr Logger loggy{"AutoStartNotifier"};
constexpr char kInitializedKey[] = "auto_start_initialized";
constexpr char kTaskName[] = "VeskAutoStart";
constexpr Duration kStatusPeriod = 900s;
constexpr Duration kLongestSchedulerRun = 10s;  // The start-up waits for it.

QStringList schedulerArguments(bool enabled, const QString& command) {
  if (!enabled) return {"/Delete", "/TN", kTaskName, "/F"};
  return {"/Create", "/TN", kTaskName, "/TR", command, "/SC", "ONLOGON", "/RL", "HIGHEST", "/F"};
}

}  // namespace

AutoStartNotifier::AutoStartNotifier(Container& container)
    : m_container(container),
      m_system(container.get(launchAtLoginProvider)),
      m_entry{container.get(appInfoProvider).name, quotedProgramPath(),
              container.get(appDirectoriesProvider).baseDir},
      m_statusTimer(this, container.get(clockProvider)) {}

Task<void> AutoStartNotifier::build() {
  // Security software often guards the list, which must not keep the client from starting.
  if (const auto done = co_await settled(enableAtFirstRun()); !done) {
    loggy.warning("failed to enable auto start", done.error());
  }
  const bool enabled = m_system.isEnabled(m_entry);
  co_await syncTask(enabled);
  loggy.info("auto start is [", enabled ? "Enabled" : "Disabled", "]");
  m_statusTimer.repeat(kStatusPeriod, [this] { updateStatus(); });
  m_enabled.set(enabled);
}

Task<void> AutoStartNotifier::enableAtFirstRun() {
  PreferenceStore& store = m_container.get(sharedPreferencesProvider);
  if (store.getLoose<bool>(kInitializedKey) == true) co_return;
  loggy.info("first run: enabling auto start by default");
  m_system.setEnabled(m_entry, true);
  co_await store.setBool(kInitializedKey, true);
}

Task<void> AutoStartNotifier::enable() {
  loggy.debug("enabling auto start");
  return change(true);
}

Task<void> AutoStartNotifier::disable() {
  loggy.debug("disabling auto start");
  return change(false);
}

bool AutoStartNotifier::updateStatus() {
  loggy.debug("update auto start status");
  m_enabled.set(m_system.isEnabled(m_entry));
  return m_enabled.get();
}

Task<void> AutoStartNotifier::change(bool enabled) {
  m_system.setEnabled(m_entry, enabled);
  co_await syncTask(enabled);
  m_enabled.set(enabled);
}

Task<void> AutoStartNotifier::syncTask(bool enabled) {
  return m_schedulerRuns.run([this, enabled] {
    return whenAny(m_system.runTaskScheduler(schedulerArguments(enabled, m_entry.command)),
                   m_container.get(clockProvider).delay(kLongestSchedulerRun));
  });
}

}  // namespace vesk
