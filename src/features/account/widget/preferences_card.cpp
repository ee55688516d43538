#include "features/account/widget/preferences_card.h"

#include "core/localization/auth_i18n.h"
#include "core/localization/locale_preferences.h"
#include "features/auth/data/account_events.h"
#include "ui/kit.h"
#include "ui/theme/theme_preferences.h"

namespace vesk {
namespace {

// The four languages of the service's texts: the service's code, and the client's locale.
struct Language {
  const char* label;
  const char* serviceLang;
  AppLocale locale;
};
constexpr std::array kLanguages{
    Language{"中文", "zh", AppLocale::zhCn}, Language{"English", "en", AppLocale::en},
    Language{"Русский", "ru", AppLocale::ru}, Language{"فارسی", "fa", AppLocale::fa}};

// A tap on the highlighted segment applies and stores its choice again: a stored "black" shows as dark, and a
// tap on the language in force still has the account's status reloaded.
constexpr SegmentedOptions kSegments{.raised = true, .reportsChosen = true};

// A stored locale outside the four is handed on as it is.
QString serviceLocaleOf(const QString& stored) {
  const QString lower = stored.toLower();
  for (const char* prefix : {"en", "ru", "fa"}) {
    if (lower.startsWith(prefix)) return prefix;
  }
  return lower.startsWith("zh") ? "zhCn" : stored;
}

// The segments go under the title where they would not fit beside it.
View preferenceRow(Text title, std::function<View()> control) {
  return responsive(480, [title, control](bool wide) {
    const View label = text(title).font(14, 600).maxLines(1);
    if (wide) return row(label.expand(), control()).spacing(12).padding(16, 10);
    return column(label, control().fullWidth()).spacing(8).padding(16, 10);
  });
}

}  // namespace

View preferencesSectionCard(Container& container) {
  ThemePreferences& theme = container.get(themePreferencesProvider);
  LocalePreferences& locales = container.get(localePreferencesProvider);
  // Both are read from the store each time the card is made, as they were written last.
  const PreferenceStore& store = container.get(sharedPreferencesProvider);
  const State<QString> themeName(store.getLoose<QString>("theme_mode").value_or("light"));
  AuthI18n::setLocale(
      serviceLocaleOf(store.getLoose<QString>(LocalePreferences::kKey)
                          .value_or(toText(LocalePreferences::resolveSystemDefaultLocale()))));

  const Observable<int> themeIndex = [themeName] {
    const QString name = themeName.get();
    if (name == "system") return 0;
    if (name == "light") return 1;
    return name == "dark" || name == "black" ? 2 : -1;
  };
  const auto setTheme = [&theme, themeName](int index) {
    constexpr std::array kModes{AppThemeMode::system, AppThemeMode::light, AppThemeMode::dark};
    themeName.set(toText(kModes.at(index)));
    theme.changeThemeMode(kModes.at(index));
  };
  const auto themes = [themeIndex, setTheme] {
    return segmented({{live("themeSystem")},
                      {live("themeLight"), icons::lightMode},
                      {live("themeDark"), icons::darkMode}},
                     themeIndex, setTheme, kSegments)
        .named("themeChoice");
  };

  const Observable<int> languageIndex = [] {
    const QString lang = AuthI18n::langNotifier().get();
    const auto found = std::ranges::find_if(
        kLanguages, [&](const Language& language) { return lang == language.serviceLang; });
    return found == kLanguages.end() ? -1 : int(found - kLanguages.begin());
  };
  const auto setLanguage = [&container, &locales](int index) {
    const Language& language = kLanguages.at(index);
    AuthI18n::setLocale(toText(language.locale));
    locales.changeLocale(language.locale);
    container.get(userStatusEventsProvider).notifyRefresh();
  };
  const QList<Choice> labels{
      {kLanguages[0].label}, {kLanguages[1].label}, {kLanguages[2].label}, {kLanguages[3].label}};
  const auto languages = [labels, languageIndex, setLanguage] {
    return segmented(labels, languageIndex, setLanguage, kSegments).named("languageChoice");
  };

  const View card = column(preferenceRow(live("appearanceTitle"), themes), divider().margin(16, 0, 16, 0),
                           preferenceRow(live("languageTitle"), languages))
                        .radius(16)
                        .border(colors::outlineVariant);
  // A theme chosen elsewhere while the card is shown.
  theme.mode().listen(card.element(), [themeName](AppThemeMode mode) { themeName.set(toText(mode)); });
  return card;
}

}  // namespace vesk
