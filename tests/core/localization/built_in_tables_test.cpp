// The tables in translations/tree/ as the program carries them: a few texts that each language must word
// exactly, and the keys that it leaves to English.
#include "core/localization/translations.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(BuiltInTables, WordTheirOwnTextsAndLeaveTheRestToEnglish) {
  const struct {
    AppLocale locale;
    const char* allProtocols;
    const char* newVersion;
    const char* portRangeHint;
    QStringList days;  // for 0, 1 and 2
    const char* englishKey;
  } cases[] = {
      {AppLocale::zhCn,
       "全部",
       "Vesk 的新版本已发布。您想现在更新吗？",
       "有效的 \"端口\" 或 \"端口范围\"，例如\n80 或 1-65000",
       {"", "1 天", "2 天"},
       "dialogs.proxyInfo.upload"},
      {AppLocale::zhTw,
       "全部",
       "Vesk 的新版本已發布。您想立即更新嗎？",
       "有效的「連接埠」或「連接埠範圍」，例如\n80 或 1-65000",
       {"", "1 天", "2 天"},
       "pages.settings.inbound.serviceModeTitle"},
      {AppLocale::es,
       "Todos",
       "Hay disponible una nueva versión de Vesk. ¿Quieres actualizar ahora?",
       "\"Puerto\" o \"Rango de puertos\" válido como\n80 or 1-65000",
       {"", "1 día", "2 días"},
       "pages.settings.warp.quickTitle"},
      {AppLocale::fr,
       "Tous",
       "Une nouvelle version de Vesk est disponible. Voulez-vous mettre à jour maintenant ?",
       "\"Port\" ou \"Plage de ports\" valide, par exemple\n80 ou 1-65000",
       {"", "1 jour", "2 jours"},
       "pages.settings.warp.endpointAuto"},
      {AppLocale::ptBr,
       "Todos",
       "Uma nova versão do Vesk está disponível. Deseja atualizar agora?",
       "\"Porta\" ou \"Intervalo de Portas\" válido como\n80 ou 1-65000",
       {"", "1 dia", "2 dias"},
       "pages.proxies.sortOptions.usage"},
  };
  const auto english = Translations::build(AppLocale::en);
  for (const auto& [locale, allProtocols, newVersion, portRangeHint, days, englishKey] : cases) {
    SCOPED_TRACE(toText(locale).toStdString());
    const auto tree = Translations::build(locale);

    EXPECT_EQ(std::get<QString>(*tree["pages.settings.routing.routeRule.rule.protocol."]), allProtocols);
    EXPECT_EQ(tree.dialogs.newVersion.msg, newVersion);
    EXPECT_EQ(tree.pages.settings.routing.routeRule.rule.validPortRange, portRangeHint);
    EXPECT_EQ(
        (QStringList{tree.common.interval.day(0), tree.common.interval.day(1), tree.common.interval.day(2)}),
        days);
    EXPECT_NE(tree.common.cancel, english.common.cancel);
    EXPECT_EQ(std::get<QString>(*tree[englishKey]), std::get<QString>(*english[englishKey]));
  }
}

}  // namespace
}  // namespace vesk
