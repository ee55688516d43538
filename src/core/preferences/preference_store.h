// The key-value store behind every setting, cache and small record. Reads come from memory; the disk is a
// worker's.
#pragma once

#include "base/container.h"
#include "base/worker.h"
#include "core/preferences/preference_file.h"

namespace vesk {

class PreferenceStore : public Owner {
public:
  static constexpr const char* kFileName = "shared_preferences.json";

  explicit PreferenceStore(Container& container);
  ~PreferenceStore();  // Saves what is not saved yet.

  // Opens the store once, however often it is called. A damaged file is deleted, and the store starts empty.
  // Every other member throws a StateError until this has finished.
  Task<void> open();
  bool isOpen() const { return m_open; }
  bool isSaved() const { return !m_nextSave && (!m_runningSave || m_runningSave->isDone()); }

  // None when the key is absent. Each throws a FormatError when it holds another type: 1 is not 1.0.
  std::optional<QString> getString(const QString& key) const;
  std::optional<bool> getBool(const QString& key) const;
  std::optional<qint64> getInt(const QString& key) const;
  std::optional<double> getDouble(const QString& key) const;
  std::optional<QStringList> getStringList(const QString& key) const;

  // For a key whose wrong type is as good as its absence.
  template <class T>
  std::optional<T> getLoose(const QString& key) const {
    return jsonAs<T>(get(key));
  }

  Json get(const QString& key) const;  // Of any type; null when absent.
  bool containsKey(const QString& key) const { return values().contains(key); }
  QStringList keys() const { return values().keys(); }

  // A change can be read back at once, and its task ends when it is on disk. Changes made together share one
  // write. When that fails they are taken back, and the task throws.
  Task<void> setString(const QString& key, const QString& value) { return set(key, value); }
  Task<void> setBool(const QString& key, bool value) { return set(key, value); }
  Task<void> setInt(const QString& key, qint64 value) { return set(key, value); }
  Task<void> setDouble(const QString& key, double value) { return set(key, value); }
  Task<void> setStringList(const QString& key, const QStringList& value) { return set(key, value); }
  Task<void> set(const QString& key, const Json& value);  // Throws a FormatError for any other type.
  Task<void> remove(const QString& key);
  Task<void> clear();

private:
  const PreferenceValues& values() const;
  template <class T>
  std::optional<T> getTyped(const QString& key) const;

  Task<void> openRecovering();
  Task<void> change(const QString& key, const Json& value);
  Task<void> requestSave();
  Task<void> saveUntilClean();
  void takeBack(const QSet<QString>& keys);

  QString m_path;
  std::optional<Task<void>> m_opening;
  bool m_open = false;

  PreferenceValues m_values;
  PreferenceValues m_saved;
  QSet<QString> m_unsavedKeys;
  std::optional<Completer<void>> m_nextSave;
  std::optional<Task<void>> m_runningSave;
  Worker m_worker;
};

inline constexpr Provider<PreferenceStore> sharedPreferencesProvider{"sharedPreferencesProvider"};

}  // namespace vesk
