#include "features/diagnostics/ruleset_health_telemetry.h"

#include "base/clock.h"
#include "base/files.h"
#include "core/directories/app_directories.h"
#include "core/logger/logger.h"
#include "core/preferences/preference_store.h"
#include "features/control_plane/data/client_events.h"

namespace vesk::RulesetHealthTelemetry {
namespace {

constexpr Logger loggy{"RulesetHealthTelemetry"};
constexpr const char* kLastReportKey = "ruleset_degraded_last";

bool wasReportedToday(const PreferenceStore& store, const QString& names, DateTime now) {
  const QStringList last = store.getLoose<QString>(kLastReportKey).value_or("").split('|');
  return last.size() == 2 && last[0] == names && now - DateTime::fromMilliseconds(last[1].toLongLong()) < 24h;
}

void report(Container& container, const Json& health) {
  const auto checkedAt = looseField<qint64>(health, "checked_at");
  if (!checkedAt) return;
  const DateTime now = container.get(clockProvider).now();
  const Duration age = now - DateTime::fromSeconds(*checkedAt);
  if (age < 0s || age > 1h) return;

  const auto names = [&](const char* key) {
    return optionalField<QStringList>(health, key).value_or(QStringList());
  };
  const QStringList degraded = names("degraded");
  PreferenceStore& store = container.get(sharedPreferencesProvider);
  if (degraded.isEmpty() || wasReportedToday(store, degraded.join(','), now)) return;

  ClientEvents& events = container.get(clientEventsProvider);
  Json detail{
      {"degraded", degraded}, {"ok", names("ok")}, {"absent", names("absent")}, {"age_s", inSeconds(age)}};
  detail.update(events.sender({"ver", "build", "platform"}));
  events.reportClientEvent({"ruleset_degraded", detail});
  store.setString(kLastReportKey, concat(degraded.join(','), "|", now.milliseconds()));
  loggy.warning("rule-sets degraded: [", degraded.join(", "), "]");
}

}  // namespace

void checkAndReport(Container& container) {
  const QString path = container.get(appDirectoriesProvider).workingDir.filePath("data/ruleset_health.json");
  try {
    if (QFile::exists(path)) report(container, parseJson(readFile(path)));
  } catch (const Error& error) {
    loggy.debug("ruleset health check skipped: ", error.message());
  }
}

}  // namespace vesk::RulesetHealthTelemetry
