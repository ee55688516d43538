// Chooses the locale, from the stored choice or else the system's, and keeps t() and the service texts on it.
#pragma once

#include "base/observable.h"
#include "core/localization/text_source.h"
#include "core/preferences/preference_store.h"

namespace vesk {

class LocalePreferences : public Owner {
public:
  static constexpr const char* kKey = "locale";

  explicit LocalePreferences(Container& container);  // Needs the open preference store.

  Observable<AppLocale> locale() const { return m_locale; }

  // In force at once, and for this run even when the task throws because the choice could not be stored.
  Task<void> changeLocale(AppLocale locale);

  // Only Chinese, Russian and Persian are taken from the system; any other language gives English.
  static AppLocale resolveSystemDefaultLocale();

private:
  std::optional<AppLocale> storedLocale() const;
  void apply(AppLocale locale);

  PreferenceStore& m_store;
  TextAddresses m_addresses;
  State<AppLocale> m_locale;
};

inline constexpr Provider<LocalePreferences> localePreferencesProvider{"localePreferencesProvider"};

}  // namespace vesk
