#include "core/localization/translations.h"

#include "base/observable.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

Translations partlyTranslated(AppLocale locale, const TextMap& texts) {
  return Translations({locale, texts, {}});
}

QString plainAt(const Translations& tree, const QString& key) {
  return std::get<QString>(tree[key].value());
}

TEST(Translations, GivesEveryKindOfText) {
  const auto tree = Translations::build(AppLocale::en, {"web.example/backup", "https://web.example/setup"});

  EXPECT_EQ(tree.common.delete_, "Delete");
  EXPECT_EQ(tree.dialogs.newVersion.msg, "A new version of Vesk is available. Would you like to update now?");
  EXPECT_TRUE(tree.errors.unexpected.endsWith("use a backup client: web.example/backup"));
  EXPECT_EQ(tree.dialogs.noActiveProfile.helpBtn.url, "https://web.example/setup");
  EXPECT_EQ(tree.components.subscriptionInfo.remainingTrafficSemanticLabel("1 GB", 20),
            "1 GB of 20 traffic consumed");
  EXPECT_EQ(tree.common.interval.day(0), "");
  EXPECT_EQ(tree.common.interval.day(1), "1 day");
  EXPECT_EQ(tree.common.interval.hour(21), "21 hours");
  EXPECT_EQ(
      tree.intro.info(linkTo("source"), linkTo("licence")),
      (QList<TextRun>{
          {"Made with ❤️ by Vesk - "}, {"Open Source", "source"}, {" ("}, {"License", "licence"}, {")"}}));
}

TEST(Translations, LooksUpLeavesByTheirExactKey) {
  const auto tree = Translations::build(AppLocale::en);

  EXPECT_EQ(plainAt(tree, "pages.settings.routing.routeRule.rule.protocol."), "All");
  EXPECT_EQ(plainAt(tree, "dialogs.newVersion.msg"), tree.dialogs.newVersion.msg);
  EXPECT_EQ(std::get<ParameterText>(*tree["pages.proxies.delay.result"]).fill({{"delay", 120}}),
            "Delay: 120ms");
  EXPECT_EQ(std::get<PluralText>(*tree["common.interval.day"])(2), "2 days");
  EXPECT_EQ(std::get<RichText>(*tree["dialogs.warpLicense.description"]).runs({}).size(), 5);
  for (const char* key : {"", "Common.appTitle", "pages.settings", "common.interval.day#one",
                          "pages.settings.routing.routeRule.rule.protocol"}) {
    EXPECT_FALSE(tree[key].has_value()) << key;
  }
}

TEST(Translations, FallsBackToEnglishButLinksToItsOwnTexts) {
  const auto tree = partlyTranslated(
      AppLocale::ru, {{"common.appTitle", "Веск"}, {"pages.about.termsAndConditions", "Условия"}});

  EXPECT_EQ(tree.common.appTitle, "Веск");
  EXPECT_EQ(tree.common.ok, "OK");
  EXPECT_EQ(plainAt(tree, "common.ok"), "OK");
  EXPECT_TRUE(tree.dialogs.newVersion.msg.startsWith("A new version of Веск is"));
  EXPECT_EQ(tree.intro.termsAndPolicyCaution(linkTo("terms")),
            (QList<TextRun>{{"By continuing you agree to "}, {"Условия", "terms"}}));
  EXPECT_EQ(tree.common.interval.day(21), "21 days") << "English forms take the English rule";
}

TEST(Translations, ChoosesPluralFormsByTheLanguagesRule) {
  TextMap forms;
  for (const QString category : {"one", "two", "few", "many", "other"}) {
    forms.insert("common.interval.day#" + category, category);
  }
  const struct {
    AppLocale locale;
    QList<double> counts;
    const char* form;
  } cases[] = {
      {AppLocale::es, {0, 1.5, 2, 21}, "other"},     {AppLocale::fr, {0, 1, 1.5}, "one"},
      {AppLocale::fr, {2'000'000}, "many"},          {AppLocale::fr, {0.5, 2, 1'000'000.5}, "other"},
      {AppLocale::ru, {1, 21, 101}, "one"},          {AppLocale::ru, {2, 4, 22}, "few"},
      {AppLocale::ru, {5, 11, 12, 20, 114}, "many"}, {AppLocale::ru, {2.5}, "few"},
      {AppLocale::ru, {0, 1.5, 4.5}, "other"},       {AppLocale::ar, {1}, "one"},
      {AppLocale::ar, {0, 2, 3, 11}, "other"},
  };
  for (const auto& [locale, counts, form] : cases) {
    const auto tree = partlyTranslated(locale, forms);
    for (const double n : counts) {
      EXPECT_EQ(tree.common.interval.day(n), form) << qPrintable(toText(locale)) << ' ' << n;
    }
  }
}

TEST(Translations, WatchersFollowTheCurrentTreeAndOldReferencesStayValid) {
  setTranslations(AppLocale::en);
  const Translations& first = t();
  QList<AppLocale> seen;
  const Owner owner;
  const Observable<AppLocale> current = [] { return t().locale(); };
  current.listen(owner, [&](AppLocale locale) { seen.append(locale); });

  setTranslations(AppLocale::ptBr);
  setTranslations(AppLocale::ptBr);
  EXPECT_EQ(first.common.ok, "OK");
  setTranslations(AppLocale::en);

  EXPECT_EQ(seen, (QList{AppLocale::ptBr, AppLocale::en}));
}

}  // namespace
}  // namespace vesk
