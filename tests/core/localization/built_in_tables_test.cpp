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
      {AppLocale::ar,
       "الكل",
       "إصدار جديد من Vesk متاح. هل ترغب في التحديث الآن؟",
       "\"منفذ\" أو \"نطاق منافذ\" صالح مثل\n80 or 1-65000",
       {"", "يوم واحد", "2 يوم"},
       "dialogs.proxyInfo.upload"},
      {AppLocale::fa,
       "همه",
       "نسخه جدیدی از Vesk در دسترس است. آیا مایل به به\u200cروزرسانی هستید؟",
       "«پورت» یا «محدوده پورت» معتبر مانند\n80 یا 1-65000",
       {"", "1 روز", "2 روز"},
       "common.appTitle"},
      {AppLocale::ru,
       "Все",
       "Доступна новая версия Vesk. Хотите обновить сейчас?",
       "Валидный \"Порт\" или \"Диапазон портов\", например\n80 или 1-65000",
       {"", "1 день", "2 дня"},
       "common.ok"},
      {AppLocale::tr,
       "Tümü",
       "Vesk'ın yeni bir sürümü mevcut. Şimdi güncellemek ister misiniz?",
       "Geçerli \"Port\" veya \"Port Aralığı\", örn.\n80 veya 1-65000",
       {"", "1 gün", "2 gün"},
       "pages.settings.inbound.serviceModeDescriptions.tun"},
      {AppLocale::id,
       "Semua",
       "Versi baru Vesk tersedia. Apakah Anda ingin memperbarui sekarang?",
       "\"Port\" atau \"Rentang Port\" yang valid seperti\n80 atau 1-65000",
       {"", "1 hari", "2 hari"},
       "pages.settings.warp.endpointAuto"},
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

TEST(BuiltInTables, KeepTheFormsThatTheirLanguagesNeed) {
  const auto persian = Translations::build(AppLocale::fa);
  EXPECT_EQ(persian.intro.termsAndPolicyCaution(linkTo("terms")),
            (QList<TextRun>{{"با ادامه، شما با "}, {"شرایط و ضوابط", "terms"}, {" موافقت می\u200cکنید"}}));
  EXPECT_EQ(persian.pages.proxies.delay.result(120), "تأخیر: 120 میلی\u200cثانیه");

  const auto russian = Translations::build(AppLocale::ru);
  for (const auto& [n, text] : {std::pair<double, const char*>{11, "11 дней"},
                                {21, "21 день"},
                                {22, "22 дня"},
                                {111, "111 дней"},
                                {1.5, "1.5 дня"}}) {
    EXPECT_EQ(russian.common.interval.day(n), text);
  }
  EXPECT_EQ(russian.pages.settings.routing.routeRule.rule.validDomainSuffix,
            "Валидный \"Суффикс домена\", например\n.com или .ru");
  EXPECT_EQ(russian.errors.singbox.invalidConfig, russian.errors.profiles.invalidConfig);

  // Their failure texts are one short line, without the operator's address.
  for (const AppLocale locale : {AppLocale::ar, AppLocale::id, AppLocale::tr}) {
    const auto tree = Translations::build(locale, {"web.example/backup", {}});
    EXPECT_FALSE(tree.errors.connection.unexpected.contains("web.example")) << qPrintable(toText(locale));
  }
  EXPECT_TRUE(Translations::build(AppLocale::ru, {"web.example/backup", {}})
                  .errors.unexpected.endsWith("резервный клиент: web.example/backup"));
}

}  // namespace
}  // namespace vesk
