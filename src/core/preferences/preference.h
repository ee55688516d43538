// One typed preference, declared once and read from the container like any provider:
//
//   const Preference<bool> silentStart{"silent_start", false};
//   container.get(silentStart).get();
//   co_await container.get(silentStart).update(true);
#pragma once

#include "base/observable.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/stored_form.h"

namespace vesk {

template <class T>
class PreferencesNotifier;

template <class T>
struct Preference {
  using Service = PreferencesNotifier<T>;

  std::shared_ptr<Service> create(Container& container) const {
    return std::make_shared<Service>(container, *this);
  }

  const char* name;  // The key in the store.
  T defaultValue{};
  std::function<T(Container&)> defaultValueFunction;  // Takes the place of `defaultValue`.
  std::function<T(const Json&)> mapFrom = fromStoredForm<T>;
  std::function<Json(const T&)> mapTo = toStoredForm<T>;
  std::function<bool(const T&)> validator;
  QList<T> possibleValues;  // What a picker offers; not enforced.
};

// The part of an entry that does not depend on its type.
class UntypedPreferencesEntry {
protected:
  UntypedPreferencesEntry(PreferenceStore& store, const char* key, const char* typeName)
      : m_store(store), m_key(key), m_typeName(typeName) {}

  // Calls `use` with the stored value, if there is one. What it throws is logged.
  void readStored(const std::function<void(const Json&)>& use) const;
  Task<bool> writeStored(Json stored, std::function<bool()> isValid) const;
  Task<void> removeStored() const;

private:
  PreferenceStore& m_store;
  QString m_key;
  const char* m_typeName;
};

// A preference in a store. Reading never fails: whatever goes wrong gives the default.
template <class T>
class PreferencesEntry : UntypedPreferencesEntry {
public:
  PreferencesEntry(PreferenceStore& store, const Preference<T>& preference, T defaultValue)
      : UntypedPreferencesEntry(store, preference.name, QMetaType::fromType<T>().name()),
        m_preference(preference),
        m_default(std::move(defaultValue)) {}

  const T& defaultValue() const { return m_default; }
  bool accepts(const T& value) const { return !m_preference.validator || m_preference.validator(value); }

  T read() const {
    T value = m_default;
    readStored([&](const Json& stored) {
      if (T mapped = m_preference.mapFrom(stored); accepts(mapped)) value = std::move(mapped);
    });
    return value;
  }

  // False when the value is refused or cannot be stored.
  Task<bool> write(const T& value) const {
    return writeStored(m_preference.mapTo(value), [this, value] { return accepts(value); });
  }

  Task<void> remove() const { return removeStored(); }

private:
  const Preference<T>& m_preference;
  T m_default;
};

// A stored form as the developer log shows it: a secret's as "<redacted>".
QString describePreference(const char* key, const Json& stored);
void reportPreferenceUpdate(const Container& container, const char* key, const Json& previous,
                            const Json& next);

// A preference's present value. It follows its own updates, not writes that reach the store by another path.
template <class T>
class PreferencesNotifier : public Owner {
public:
  PreferencesNotifier(Container& container, const Preference<T>& preference)
      : m_preference(preference),
        m_entry(container.get(sharedPreferencesProvider), preference,
                preference.defaultValueFunction ? preference.defaultValueFunction(container)
                                                : preference.defaultValue),
        m_state(m_entry.read()) {
    m_state.listen(this, [&](const T& previous, const T& next) {
      if (!container.observer()) return;
      reportPreferenceUpdate(container, preference.name, preference.mapTo(previous), preference.mapTo(next));
    });
  }

  const T& get() const { return m_state.get(); }
  Observable<T> value() const { return m_state; }
  const PreferencesEntry<T>& entry() const { return m_entry; }
  const QList<T>& possibleValues() const { return m_preference.possibleValues; }
  QString describe() const { return describePreference(m_preference.name, m_preference.mapTo(get())); }

  // The value changes once the store has accepted it.
  Task<void> update(T value) {
    if (co_await write(value)) m_state.set(std::move(value));
  }

  // The value changes now, and stays changed even when the write fails.
  Task<bool> updateAtOnce(T value) {
    const Task<bool> written = write(value);
    m_state.set(std::move(value));
    return written;
  }

  Task<void> reset() {
    co_await m_entry.remove();
    m_state.set(m_entry.read());
    m_state.notify();
  }

private:
  Task<bool> write(T value) { co_return co_await m_entry.write(value); }

  const Preference<T>& m_preference;
  PreferencesEntry<T> m_entry;
  State<T> m_state;
};

}  // namespace vesk
