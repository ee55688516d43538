#include "core/localization/locale_preferences.h"

#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "core/localization/translations.h"
#include "support/log_capture.h"
#include "support/system_locale.h"
#include "support/test_container.h"

namespace vesk {
namespace {

TEST(LocalePreferences, TakesTheStoredLocaleElseTheSystems) {
  const struct {
    Json stored;
    const char* system;
    AppLocale locale;
    const char* serviceLang;
    bool logged = false;
  } cases[] = {
      {nullptr, "zh_Hant_HK", AppLocale::zhTw, "zh"},
      {nullptr, "zh_CN", AppLocale::zhCn, "zh"},
      {"", "fa_IR", AppLocale::fa, "fa"},
      {nullptr, "es_ES", AppLocale::en, "en"},
      {"zh", "en_US", AppLocale::zhCn, "zh"},
      {"zh-TW", "en_US", AppLocale::zhTw, "zh"},
      {"ar", "en_US", AppLocale::ar, "ar"},
      {"tr", "zh_CN", AppLocale::tr, "en"},
      {"FR", "ru_RU", AppLocale::ru, "ru", true},
      {7, "ru_RU", AppLocale::ru, "ru", true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.stored.dump() + " on " + row.system);
    const SystemLocale system(row.system);
    TestContainer container;
    const LogCapture log;
    if (!row.stored.is_null()) await(container.preferences().set("locale", row.stored));

    EXPECT_EQ(container.get(localePreferencesProvider).locale().get(), row.locale);
    EXPECT_EQ(t().locale(), row.locale);
    EXPECT_EQ(AuthI18n::currentLang(), row.serviceLang);
    EXPECT_EQ(log.text.contains("error setting locale: ["), row.logged);
    EXPECT_EQ(container.preferences().get("locale"), row.stored);
  }
}

TEST(LocalePreferences, AChangeReachesViewsAndSurvivesARestart) {
  const TestFolder folder = makeTestFolder();
  {
    TestContainer container(folder);
    container.deployment.backupClientUrl = "https://web.example/clients";
    auto& preferences = container.get(localePreferencesProvider);
    QString label;
    watch(container, [&] { label = serviceText("login"); });

    await(preferences.changeLocale(AppLocale::zhTw));
    EXPECT_TRUE(eventually([&] { return label == "登录"; }));
    EXPECT_EQ(t().addresses().backupClient, "web.example/clients");

    await(preferences.changeLocale(AppLocale::ptBr));
    AuthI18n::applyServerOverrides({{"login", "Enter"}}, "en");
  }

  TestContainer restarted(folder);
  EXPECT_EQ(restarted.get(localePreferencesProvider).locale().get(), AppLocale::ptBr);
  EXPECT_EQ(restarted.preferences().getString("locale"), "ptBr");
  EXPECT_EQ(serviceText("login"), "Login");
}

}  // namespace
}  // namespace vesk
