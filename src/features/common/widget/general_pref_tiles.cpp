/*
 * Builds settings rows that show a stored preference and let the user change it. Three of them
 * open a picker on a tap, wait for the choice and store it; the analytics row is a switch that
 * acts directly. The rows observe the preferences, so a stored change reaches the screen through
 * them and the pickers never touch a row.
 */
#include "features/common/widget/general_pref_tiles.h"

#include "core/analytics/analytics_controller.h"
#include "core/localization/locale_preferences.h"
#include "core/preferences/general_preferences.h"
#include "features/settings/widget/settings_rows.h"
#include "ui/kit.h"
#include "ui/theme/theme_preferences.h"

namespace vesk {
namespace {

Task<void> pickLocale(Container& container) {
  LocalePreferences& preferences = container.get(localePreferencesProvider);
  // Reset works on the preferences directly and not through the picker's result. It stores the
  // locale that the system default resolves to at that moment.
  const Action reset = [&preferences] {
    preferences.changeLocale(LocalePreferences::resolveSystemDefaultLocale());
  };
  const auto picked = co_await container.get(dialogNotifierProvider)
                          .showSettingPicker<AppLocale>({.title = TR(pages.settings.general.locale),
                                                         .selected = preferences.locale().get(),
                                                         .options = enumValues<AppLocale>(),
                                                         .getTitle = localeName,
                                                         .onReset = reset});
  // Without a choice the stored locale stays as it is.
  if (picked) co_await preferences.changeLocale(*picked);
}

// Serves both as the row's subtitle and as the option titles in the picker, so the two use the
// same words.
QString themeName(AppThemeMode mode) {
  return present(mode, t());
}

Task<void> pickThemeMode(Container& container) {
  ThemePreferences& preferences = container.get(themePreferencesProvider);
  // Unlike the locale's reset, this stores the system mode itself and not a light or dark mode
  // resolved from it.
  const Action reset = [&preferences] { preferences.changeThemeMode(AppThemeMode::system); };
  const auto picked = co_await container.get(dialogNotifierProvider)
                          .showSettingPicker<AppThemeMode>({.title = TR(pages.settings.general.themeMode),
                                                            .selected = preferences.mode().get(),
                                                            .options = enumValues<AppThemeMode>(),
                                                            .getTitle = themeName,
                                                            .onReset = reset});
  if (picked) co_await preferences.changeThemeMode(*picked);
}

// Uses a dialog of its own that gets only the current action, so there is no reset here. An empty
// result changes nothing.
Task<void> pickActionAtClosing(Container& container) {
  auto& action = container.get(Preferences::actionAtClose);
  const auto picked = co_await container.get(dialogNotifierProvider).showActionAtClosing(action.get());
  if (picked) co_await action.update(*picked);
}

}  // namespace

View localePrefTile(Container& container) {
  return veskSettingsNavRow({.icon = icons::translate,
                             .title = TR(pages.settings.general.locale),
                             .subtitle = container.get(localePreferencesProvider).locale().map(localeName),
                             .onTap = [&container] { pickLocale(container); }})
      .named("localeTile");
}

View enableAnalyticsPrefTile(Container& container) {
  AnalyticsController& analytics = container.get(analyticsControllerProvider);
  // While a change is being stored the switch stays where it was.
  const State<bool> shown(analytics.state().get().valueOr(true));
  const View tile = switchTile(
      {.leading = veskSettingsIcon(icons::analytics),
       .title = TR(pages.settings.general.enableAnalytics),
       .subtitle = TR(pages.settings.general.enableAnalyticsMsg)},
      shown, [&analytics](bool on) { on ? analytics.enableAnalytics() : analytics.disableAnalytics(); });
  // A state without a value falls back to what is shown now. If analytics goes from true through a
  // state without a value to false, the switch stays on during the wait and then turns off. The
  // tile's element is passed along to bind the listener to it.
  analytics.state().listen(tile.element(),
                           [shown](const AsyncValue<bool>& now) { shown.set(now.valueOr(shown.get())); });
  return tile.named("analyticsTile");
}

View themeModePrefTile(Container& container) {
  // Indexed by the numeric value of AppThemeMode, so the order must match the enum: value 0 takes
  // the first icon and 3 the last. A mode added without an icon makes at() throw.
  static constexpr std::array kIcons{icons::autoAwesome, icons::lightMode, icons::darkMode, icons::contrast};
  const Observable<AppThemeMode> mode = container.get(themePreferencesProvider).mode();
  return veskSettingsNavRow({.icon = [mode] { return kIcons.at(std::size_t(mode.get())); },
                             .title = TR(pages.settings.general.themeMode),
                             .subtitle = mode.map(themeName),
                             .onTap = [&container] { pickThemeMode(container); }})
      .named("themeTile");
}

View closingPrefTile(Container& container) {
  // Held by reference, so the subtitle reads the current action each time it is evaluated. The
  // container's preference must therefore outlive the row.
  const auto& action = container.get(Preferences::actionAtClose);
  return veskSettingsNavRow({.icon = icons::logout,
                             .title = TR(pages.settings.general.actionAtClosing),
                             .subtitle = [&action] { return present(action.get(), t()); },
                             .onTap = [&container] { pickActionAtClosing(container); }})
      .named("closingTile");
}

}  // namespace vesk
