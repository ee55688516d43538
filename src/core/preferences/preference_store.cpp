#include "core/preferences/preference_store.h"

#include <cmath>

#include "base/files.h"
#include "core/directories/app_directories.h"
#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"preferences"};

bool isStorable(const Json& value) {
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  return value.is_string() || value.is_boolean() || value.is_number() || jsonAs<QStringList>(value);
}

}  // namespace

PreferenceStore::PreferenceStore(Container& container)
    : m_path(container.get(appDirectoriesProvider).baseDir.filePath(kFileName)) {}

PreferenceStore::~PreferenceStore() {
  endLife();
  if (!m_nextSave) return;
  m_worker.enqueue(
      [path = m_path, last = m_values] { (void)attempt([&] { PreferenceFile::write(path, last); }); });
}

Task<void> PreferenceStore::open() {
  if (!m_opening) m_opening = openRecovering();
  return *m_opening;
}

Task<void> PreferenceStore::openRecovering() {
  loggy.debug("initializing preferences");
  const auto read = [path = m_path] { return PreferenceFile::read(path); };
  auto file = co_await settled(m_worker.run(read));
  if (!file) {
    loggy.error("error initializing preferences", file.error());
    co_await m_worker.run([path = m_path] { removeFile(path); });
    file = co_await m_worker.run(read);
  }
  m_values = m_saved = file->values;
  m_open = true;
  if (file->hasPlainSecrets) requestSave();
}

const PreferenceValues& PreferenceStore::values() const {
  if (!m_open) throw StateError("The preference store is not open yet");
  return m_values;
}

Json PreferenceStore::get(const QString& key) const {
  return values().value(key);
}

template <class T>
std::optional<T> PreferenceStore::getTyped(const QString& key) const {
  const auto stored = values().find(key);
  if (stored == values().end()) return std::nullopt;
  auto value = jsonAs<T>(*stored);
  if (!value || (std::is_same_v<T, double> && !stored->is_number_float())) {
    throw FormatError(concat("preference [", key, "] has another type: ", stored->type_name()));
  }
  return value;
}

std::optional<QString> PreferenceStore::getString(const QString& key) const {
  return getTyped<QString>(key);
}

std::optional<bool> PreferenceStore::getBool(const QString& key) const {
  return getTyped<bool>(key);
}

std::optional<qint64> PreferenceStore::getInt(const QString& key) const {
  return getTyped<qint64>(key);
}

std::optional<double> PreferenceStore::getDouble(const QString& key) const {
  return getTyped<double>(key);
}

std::optional<QStringList> PreferenceStore::getStringList(const QString& key) const {
  return getTyped<QStringList>(key);
}

Task<void> PreferenceStore::set(const QString& key, const Json& value) {
  if (!isStorable(value)) throw FormatError("Invalid Type");
  return change(key, value);
}

Task<void> PreferenceStore::remove(const QString& key) {
  return change(key, nullptr);
}

Task<void> PreferenceStore::clear() {
  for (const QString& key : keys()) remove(key);
  return requestSave();
}

Task<void> PreferenceStore::change(const QString& key, const Json& value) {
  if (const Json old = get(key);
      isSaved() && old == value && old.is_number_float() == value.is_number_float()) {
    return readyTask();
  }
  if (value.is_null()) {
    m_values.remove(key);
  } else {
    m_values.insert(key, value);
  }
  m_unsavedKeys.insert(key);
  return requestSave();
}

Task<void> PreferenceStore::requestSave() {
  if (m_nextSave) return m_nextSave->task();
  post(this, [this] {
    if (m_nextSave && (!m_runningSave || m_runningSave->isDone())) m_runningSave = saveUntilClean();
  });
  return m_nextSave.emplace().task();
}

Task<void> PreferenceStore::saveUntilClean() {
  while (m_nextSave) {
    const Completer<void> save = *std::exchange(m_nextSave, std::nullopt);
    const QSet<QString> keys = std::exchange(m_unsavedKeys, {});
    const PreferenceValues snapshot = m_values;
    const auto written =
        co_await settled(m_worker.run([path = m_path, snapshot] { PreferenceFile::write(path, snapshot); }));
    if (written) {
      m_saved = snapshot;
    } else {
      takeBack(keys - m_unsavedKeys);
    }
    save.completeWith(written);
  }
}

void PreferenceStore::takeBack(const QSet<QString>& keys) {
  for (const QString& key : keys) {
    if (m_saved.contains(key)) {
      m_values.insert(key, m_saved.value(key));
    } else {
      m_values.remove(key);
    }
  }
}

}  // namespace vesk
