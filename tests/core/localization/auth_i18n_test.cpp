#include "core/localization/auth_i18n.h"

#include <gtest/gtest.h>

#include "support/system_locale.h"

namespace vesk {
namespace {

class ServiceTexts : public testing::Test {
protected:
  void SetUp() override { AuthI18n::setLocale("en"); }
  void TearDown() override { AuthI18n::reset(); }
};

TEST_F(ServiceTexts, ChoosesTheLanguage) {
  const struct {
    const char* code;
    const char* normalized;
    const char* selected;
  } cases[] = {{" EN-us ", "en", "en"}, {"", "zh", "zh"},   {"zhTw", "zh", "zh"}, {"ru", "ru", "ru"},
               {"fa_IR", "fa", "fa"},   {"ar", "ar", "ar"}, {"de", "zh", "zh"},   {"es", "zh", "en"},
               {"fr", "zh", "en"},      {"id", "zh", "en"}, {"ptBr", "zh", "en"}, {"tr", "zh", "en"}};
  for (const auto& [code, normalized, selected] : cases) {
    EXPECT_EQ(AuthI18n::normalizeLang(code), normalized) << code;
    AuthI18n::setLocale(code);
    EXPECT_EQ(AuthI18n::currentLang(), selected) << code;
  }
}

TEST_F(ServiceTexts, StartsInTheSystemsLanguageOrEnglish) {
  for (const auto& [system, lang] :
       {std::pair{"zh_HK", "zh"}, {"ru_RU", "ru"}, {"fa_IR", "fa"}, {"ar_EG", "en"}}) {
    const SystemLocale locale(system);
    AuthI18n::reset();
    EXPECT_EQ(AuthI18n::currentLang(), lang) << system;
  }
}

TEST_F(ServiceTexts, FillsPlaceholdersAndFallsBack) {
  EXPECT_EQ(serviceText("dmCleared", {{"n", 3}}), "Cleared 3 device records");
  EXPECT_EQ(serviceText("errorColon", {{"e", std::optional<QString>()}}), "Error: ");
  EXPECT_EQ(serviceText("errServer", {{"other", 1}}), "Server error ({code})");
  EXPECT_EQ(serviceText("noSuchKey"), "noSuchKey");
  EXPECT_EQ(serviceTextOr("login", "Own"), "Login");
  EXPECT_EQ(taskText("videoN", {{"n", 2}}), "Video 2");

  AuthI18n::setLocale("ar");
  EXPECT_EQ(serviceText("stDefaultBadge"), "默认");
  EXPECT_EQ(serviceTextOr("anAboutVersion", "v{v}", {{"v", "1.2"}}), "v1.2");
  EXPECT_EQ(taskText("title"), "任务");
}

TEST_F(ServiceTexts, OverridesLastWhileTheirLanguageIsActive) {
  QStringList seen;
  const Owner owner;
  const Observable<QString> label = [] { return serviceText("login"); };
  label.listen(owner, [&](const QString& text) { seen.append(text); });

  AuthI18n::applyServerOverrides({{"login", "Enter"}, {"logout", "Leave 退出"}, {"added", "New"}}, "en-US");
  AuthI18n::setLocale("es");
  EXPECT_EQ(serviceText("logout"), "Logout");
  EXPECT_EQ(AuthI18n::t().value("added"), "New");
  EXPECT_EQ(AuthI18n::forLang("en").value("login"), "Login");

  AuthI18n::setLocale("zhCn");
  AuthI18n::applyServerOverrides({{"login", "进入"}}, "zh");
  AuthI18n::setLocale("en");
  EXPECT_EQ(seen, (QStringList{"Enter", "登录", "进入", "Login"}));

  AuthI18n::applyServerOverrides({{"login", "迟到"}}, "zh");
  EXPECT_EQ(serviceText("login"), "Login");
}

}  // namespace
}  // namespace vesk
