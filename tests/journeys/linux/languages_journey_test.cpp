// Each language, chosen in the settings, takes over the open page, the rail and the tray at once, and so do
// the real pages and dialogs that were built before it.

#include <gmock/gmock.h>

#include "core/localization/locale_preferences.h"
#include "core/localization/translations.h"
#include "core/utils/formatters.h"
#include "features/common/widget/general_pref_tiles.h"
#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "features/profile/notifier/active_profile.h"
#include "features/rewards/widget/invite_cards.h"
#include "features/rewards/widget/reward_shop_sheet.h"
#include "features/shell/widget/navigation.h"
#include "support/stand_in_pages.h"
#include "support/whole_client.h"
#include "ui/overlay/overlays.h"

namespace vesk {
namespace {

// The general settings with the real language tile, the other pages stand-ins.
void useLanguageSettings(ClientRun& run) {
  useStandInPages(run);
  run.get(destinationsProvider).pages[Page::general] = [](const PageContext& context) {
    return page({.title = "page:general"}, pageBody(column(localePrefTile(context.container))));
  };
}

// What a language's own table says, or English where it has no word of its own.
QString ownText(AppLocale locale, const QString& key) {
  // Reads the built-in tables directly and not the texts in force, so the expected words do not
  // depend on the switch that is being tested.
  return builtInTexts(TextTable::tree, toText(locale))
      .value(key, builtInTexts(TextTable::tree, toText(AppLocale::en)).value(key));
}

// Holds a client whose only real page is the general settings. The tests go there first, since
// choose works through the language tile on that page.
struct LanguagesJourney : testing::Test {
  // Opens the picker and presses the language under the name localeName gives it, then lets the
  // views settle, so that callers can check the screen straight away.
  void choose(AppLocale locale) const {
    app.user().press("localeTile");
    app.user().press(localeName(locale));
    settleViews();
  }
  // Maps the home tab's top left corner into the root widget and compares it with the middle of
  // the window, so it tells the side on which the rail is really laid out, whatever direction the
  // client claims.
  bool railIsLeft() const {
    return app.user().waitFor("tab:home").mapTo(&app.root(), QPoint()).x() < app.root().width() / 2;
  }

  WholeClient app{{.prepare = useLanguageSettings}};
};

TEST_F(LanguagesJourney, EveryLanguageTakesOverTheOpenScreensAndTheTrayAtOnce) {
  app.get(navigationProvider).go(Page::general);
  // English, which the client starts in, comes last: the picker has nothing to do for the language in force.
  QList<AppLocale> locales = enumValues<AppLocale>();
  // Rests on English being the first value of the enum: a list of en, a, b becomes a, b, en. By
  // the time English is chosen, another language is in force.
  locales.move(0, locales.size() - 1);
  for (const AppLocale locale : locales) {
    SCOPED_TRACE(qPrintable(toText(locale)));
    choose(locale);

    EXPECT_EQ(app.get(localePreferencesProvider).locale().get(), locale);
    EXPECT_TRUE(app.user().sees(ownText(locale, "pages.settings.general.locale")));
    EXPECT_TRUE(app.user().sees(localeName(locale)));
    // The third entry reads as the offer to connect because this test never connects.
    EXPECT_EQ(app->system.tray->menu[2].label, ownText(locale, "connection.connect"));
    // Arabic and Persian are written from right to left, so for them the rail has to move to the
    // other side.
    EXPECT_EQ(railIsLeft(), locale != AppLocale::ar && locale != AppLocale::fa);
  }
}

TEST_F(LanguagesJourney, ServiceWordsFollowTheLanguageWhereTheServiceSpeaksIt) {
  app.get(navigationProvider).go(Page::general);
  // The tab and the tray entry need not fall back alike. In Arabic the tab shows the Chinese word
  // while the tray has an Arabic one; in Turkish both stay English.
  const struct {
    AppLocale locale;
    const char* home;
    const char* quit;
  } cases[] = {
      {AppLocale::ru, "Главная", "Выйти из Vesk"}, {AppLocale::fa, "خانه", "خروج از Vesk"},
      {AppLocale::zhTw, "首页", "退出 Vesk"},      {AppLocale::tr, "Home", "Quit Vesk"},
      {AppLocale::ar, "首页", "إنهاء Vesk"},
  };
  for (const auto& [locale, home, quit] : cases) {
    SCOPED_TRACE(qPrintable(toText(locale)));
    choose(locale);
    EXPECT_EQ(app.user().textOf("tab:home"), home);
    EXPECT_EQ(app->system.tray->menu.last().label, quit);
  }
}

TEST_F(LanguagesJourney, PluralsFollowTheRuleOfTheChosenLanguage) {
  app.get(navigationProvider).go(Page::general);
  // The numbers sit where the plural rules change. In Russian 21 goes with 1, and 3 has a form of
  // its own, but 12 goes with 5 although it ends in 2. A million is a plural category of its own
  // in French and must still read like the other plurals.
  const struct {
    AppLocale locale;
    QList<std::pair<int, QString>> days;
  } cases[] = {
      {AppLocale::ru,
       {{0, ""}, {1, "1 день"}, {3, "3 дня"}, {5, "5 дней"}, {12, "12 дней"}, {21, "21 день"}}},
      {AppLocale::ar, {{0, ""}, {1, "يوم واحد"}, {2, "2 يوم"}, {11, "11 يوم"}}},
      {AppLocale::fa, {{0, ""}, {1, "1 روز"}, {7, "7 روز"}}},
      {AppLocale::tr, {{1, "1 gün"}, {5, "5 gün"}}},
      {AppLocale::id, {{1, "1 hari"}, {21, "21 hari"}}},
      {AppLocale::es, {{0, ""}, {1, "1 día"}, {2, "2 días"}}},
      {AppLocale::fr, {{0, ""}, {1, "1 jour"}, {2, "2 jours"}, {1'000'000, "1000000 jours"}}},
      {AppLocale::ptBr, {{1, "1 dia"}, {5, "5 dias"}}},
      {AppLocale::zhCn, {{0, ""}, {1, "1 天"}, {2, "2 天"}}},
      {AppLocale::zhTw, {{0, ""}, {2, "2 天"}}},
      {AppLocale::en, {{0, ""}, {1, "1 day"}, {2, "2 days"}}},
  };
  // English stands last here too, so that no row asks the picker for the language already in
  // force.
  for (const auto& [locale, days] : cases) {
    choose(locale);
    for (const auto& [n, expected] : days) {
      // Calls t() anew for each number, after the choice, so the text comes from the language now
      // in force.
      EXPECT_EQ(t().common.interval.day(n), expected) << qPrintable(toText(locale)) << ' ' << n;
    }
  }
  choose(AppLocale::ru);
  // Hours follow the same rule as days: 22 ends in 2 without being 12, so it takes the form for
  // few.
  EXPECT_EQ(t().common.interval.hour(22), "22 часа");
}

// The real pages and dialogs, each built in English and on screen when the language changes.
TEST(LanguagesJourneyViews, ThePagesAndDialogsOnScreenTakeOverTheNextLanguage) {
  const WholeClient app;
  Navigation& navigation = app.get(navigationProvider);
  const Json reward{{"key", "week"}, {"title", "A week of VIP"}, {"cost_points", 50}};
  // Dereferences the active profile without a check, so a profile has to be there before this is
  // called.
  const auto profile = [&] { return *app.get(activeProfileProvider).profile().get(); };
  const auto openProfile = [&] {
    // The window stays this narrow afterwards; the cases that open the profile stand at the end of
    // the list, so the others run at the starting size.
    app.resize(420, 800);
    ASSERT_TRUE(app.hasProfile());
    navigation.go(Page::profileDetails, {{"id", profile().id}});
    app.user().waitFor("profileName");
  };
  // The words are functions and not strings because each is asked twice, once in English and once
  // after the change, and has to answer in the language of that moment.
  const struct {
    const char* view;
    std::function<void()> open;
    std::function<QString()> words;  // What it says in the language in force.
  } cases[] = {
      {"the home page's validity card", [&] { navigation.go(Page::home); },
       [] { return serviceText("homePlanValidity"); }},
      {"the invitation's rules", [&] { showInviteRulesDialog(app); },
       [] { return serviceText("inviteRule3"); }},
      {"the question before a device is removed",
       [&] {
         navigation.push(Page::devices);
         app.user().press("removeDevice:MacBook");
       },
       [] { return serviceText("dmRemoveConfirm", {{"name", "MacBook"}}); }},
      {"the question before a reward is redeemed",
       [&] {
         // The 80 points given to the sheet cover the reward's cost of 50.
         showRewardShopSheet(app, 80, {reward});
         app.user().press("redeem_week");
       },
       [] { return taskText("redeemConfirm", {{"cost", 50}, {"title", "A week of VIP"}}); }},
      {"the question before a free profile is added",
       [&] {
         app.get(bottomSheetsNotifierProvider).showAddProfile();
         app.user().press("free");
         app.user().press("free:Community relay");
       },
       [&] {
         // A node's name is no entry of the text tables used by the other cases, so both of its
         // forms are spelled out here.
         const bool persian = app.get(localePreferencesProvider).locale().get() == AppLocale::fa;
         return QString(persian ? "رله‌ی عمومی" : "Community relay");
       }},
      // The narrow window's page of the profile, which its branch keeps while another tab changes the
      // language.
      {"the profile's last update", openProfile,
       [&] { return DateTimeFormatter::format(profile().lastUpdate); }},
      {"the subscription's end", openProfile,
       [&] { return DateTimeFormatter::format(profile().subInfo->expire); }},
  };
  LocalePreferences& locales = app.get(localePreferencesProvider);
  for (const auto& [view, open, words] : cases) {
    SCOPED_TRACE(view);
    open();
    // Kept before the change, since words() gives the Persian text afterwards and the old wording
    // could no longer be looked for.
    const QString english = words();
    ASSERT_TRUE(app.user().comesToSee(english));
    // Changes the language through the preferences and not through the settings page, so that the
    // view under test stays open meanwhile.
    await(locales.changeLocale(AppLocale::fa));
    settleViews();
    EXPECT_TRUE(app.user().sees(words()));
    // Seeing the new words is not enough: a view that added them and kept the old ones would pass
    // the check above.
    EXPECT_FALSE(app.user().sees(english));
    // Clears away this case's dialogs before the next view opens. English has to come back as
    // well, because the next case takes its first wording from the language in force.
    app.get(overlaysProvider).closeAll();
    await(locales.changeLocale(AppLocale::en));
  }
}

}  // namespace
}  // namespace vesk
