/*
 * Keeps two records in the preferences: a smoothed speed for each node and the times of recent
 * switches. Both are read in the constructor, and each change rewrites the whole stored value. Age
 * is judged on reading, so an outdated speed may stay stored but is no longer returned.
 */
#include "features/speed_switch/speed_records.h"

#include "base/error.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

constexpr const char* kMemoryKey = "node_speed_memory_v1";
constexpr const char* kLogKey = "auto_switch_log_v1";
constexpr double kWeightOfNew = 0.35;
constexpr Duration kMemorySpan = 14 * 24h;
constexpr qsizetype kMostEntries = 60;

}  // namespace

NodeSpeedMemory::NodeSpeedMemory(Container& container)
    : m_store(container.get(sharedPreferencesProvider)), m_clock(container.get(clockProvider)) {
  // An entry that fails may follow others already added, so a failed load drops them all.
  if (!attempt([this] { load(); })) m_entries.clear();
}

void NodeSpeedMemory::load() {
  const Json stored = storedJson(m_store, kMemoryKey);
  if (!stored.is_object()) return;
  for (const auto& entry : stored.items()) {
    const auto time = DateTime::fromMillisecondsInRange(requiredField<qint64>(entry.value(), "t"));
    if (!time) throw FormatError("A node's time is out of range");
    m_entries.append({toText(entry.key()), requiredField<double>(entry.value(), "v"), *time});
  }
}

qsizetype NodeSpeedMemory::indexOf(const QString& nid) const {
  const auto entry = std::ranges::find(m_entries, nid, &Entry::nid);
  return entry == m_entries.end() ? -1 : entry - m_entries.begin();
}

std::optional<double> NodeSpeedMemory::of(const std::optional<QString>& nid) const {
  const qsizetype at = nid ? indexOf(*nid) : -1;
  if (at < 0 || m_clock.now() - m_entries[at].time > kMemorySpan) return std::nullopt;
  return m_entries[at].mbps;
}

void NodeSpeedMemory::record(const std::optional<QString>& nid, double mbps) {
  // Written as a negation so that NaN is refused as well.
  if (!nid || nid->isEmpty() || !(mbps > 0)) return;
  const auto old = of(nid);
  // With 100 remembered and 40 measured, the result is 0.65 * 100 + 0.35 * 40 = 79. An entry past
  // its span counts as absent, so the new value is taken as it is.
  const Entry entry{*nid, old ? (1 - kWeightOfNew) * *old + kWeightOfNew * mbps : mbps, m_clock.now()};
  // A node that is remembered keeps its place.
  if (const qsizetype at = indexOf(*nid); at >= 0) {
    m_entries[at] = entry;
  } else {
    m_entries.append(entry);
  }
  // The entry measured longest ago goes first.
  while (m_entries.size() > kMostEntries)
    m_entries.erase(std::ranges::min_element(m_entries, {}, &Entry::time));
  persist();
}

void NodeSpeedMemory::persist() {
  Json stored = Json::object();
  for (const Entry& entry : m_entries) {
    stored[entry.nid.toStdString()] = {{"v", entry.mbps}, {"t", entry.time.milliseconds()}};
  }
  m_store.setString(kMemoryKey, toText(stored));
}

SwitchLog::SwitchLog(Container& container)
    : m_store(container.get(sharedPreferencesProvider)), m_clock(container.get(clockProvider)) {
  const QStringList texts = m_store.getLoose<QStringList>(kLogKey).value_or(QStringList());
  for (const QString& text : texts) {
    if (const auto time = parseInteger(text)) m_times.append(DateTime::fromMilliseconds(*time));
  }
  // One unreadable time discards the whole log.
  if (m_times.size() != texts.size()) m_times.clear();
}

QList<DateTime> SwitchLog::recent() const {
  const DateTime now = m_clock.now();
  QList<DateTime> times = m_times;
  // Works on a copy. Times ahead of the clock are dropped too, so a clock set back leaves no
  // switch that seems recent for longer than six hours.
  times.removeIf([&](DateTime time) { return time < now - 6h || time > now; });
  return times;
}

void SwitchLog::add() {
  // Starting from recent() also prunes the stored list, which therefore does not grow without end.
  m_times = recent() << m_clock.now();
  QStringList texts;
  for (const DateTime time : m_times) texts.append(toText(time.milliseconds()));
  m_store.setStringList(kLogKey, texts);
}

}  // namespace vesk
