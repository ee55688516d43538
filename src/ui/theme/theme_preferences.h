// The theme mode that the user chose. The application's root hands it to AppTheme::apply().
#pragma once

#include "core/preferences/preference.h"
#include "ui/theme/theme.h"

namespace vesk {

class ThemePreferences {
public:
  explicit ThemePreferences(Container& container) : m_mode(container.get(kMode)) {}

  Observable<AppThemeMode> mode() const { return m_mode.value(); }

  // In force at once; the task ends with the write.
  Task<bool> changeThemeMode(AppThemeMode mode) { return m_mode.updateAtOnce(mode); }

private:
  static inline const Preference<AppThemeMode> kMode{"theme_mode", AppThemeMode::light};

  PreferencesNotifier<AppThemeMode>& m_mode;
};

inline constexpr Provider<ThemePreferences> themePreferencesProvider{"themePreferencesProvider"};

}  // namespace vesk
