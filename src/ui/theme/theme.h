// The theme of the process. Colours resolve against it whenever they are painted.
#pragma once

#include "base/enum_names.h"

namespace vesk {

class Translations;

enum class AppThemeMode { system, light, dark, black };

constexpr auto enumNames(AppThemeMode) {
  return std::array{"system", "light", "dark", "black"};
}

QString present(AppThemeMode mode, const Translations& texts);

class AppTheme {
public:
  // How far the colours have gone from light to dark and from dark to black: 0 or 1 except during a change.
  struct Shade {
    double dark = 0;
    double black = 0;

    bool operator==(const Shade&) const = default;
  };

  // Fades every window over to the mode.
  static void apply(AppThemeMode mode, bool systemIsDark = false);

  static Shade shade();
  static bool isDark() { return shade().dark > 0.5; }

  // While one is held, colours resolve in their light form, as for what is drawn light whatever the theme.
  class LightScope {
  public:
    explicit LightScope(bool active);
    ~LightScope();
    LightScope(const LightScope&) = delete;
    LightScope& operator=(const LightScope&) = delete;

  private:
    bool m_active;
  };

  // Without motion every animation is at its end at once, as tests and screenshots need it.
  static void setMotion(bool enabled);
  static bool hasMotion();
};

}  // namespace vesk
