#include <gmock/gmock.h>

#include <QContextMenuEvent>

#include "core/utils/validators.h"
#include "features/app_update/data/windows_update_service.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/dialogs/model/outbound_details.h"
#include "features/dialogs/model/setting_choices.h"
#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "kestrincore/options/config_options.h"
#include "support/kit_window.h"
#include "support/stand_in_pages.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

using testing::ElementsAre;

struct Dialogs : testing::Test, KitWindow {
  Dialogs() : KitWindow(stack(), {700, 700}) {}

  DialogNotifier& dialogs = container.get(dialogNotifierProvider);
};

TEST(DialogRules, SuggestionsFlagsAndSizes) {
  const QStringList values{"udp://a", "tcp://a", "local"};
  EXPECT_THAT(suggestionsFor("://A", values), ElementsAre("udp://a", "tcp://a"));
  EXPECT_THAT(suggestionsFor("local", values), ElementsAre("local", "udp://a", "tcp://a"));
  EXPECT_EQ(flagCodeOf("Iran (ir) "), "ir");
  EXPECT_EQ(flagCodeOf("Other (xyz)"), std::nullopt);
  const std::pair<qint64, const char*> sizes[] = {
      {-1, "0 B"},           {1023, "1023 B"},        {2048, "2 KB"},
      {1'572'864, "1.5 MB"}, {1LL << 30, "1.000 GB"}, {1LL << 50, "1024.000 TB"}};
  for (const auto& [bytes, expected] : sizes) EXPECT_EQ(formatBytes(bytes), expected);
}

TEST(DialogRules, WithoutAnInterfaceTheAnswerIsNo) {
  TestContainer container;
  EXPECT_FALSE(await(container.get(dialogNotifierProvider).showConfirmation("Title", "Sure?")));
}

TEST_F(Dialogs, AnInputGivesOnlyWhatItsValidatorAccepts) {
  int resets = 0;
  const auto enter = [&](const QString& typed, const QString& button) {
    const auto answer =
        dialogs.showSettingInput<int>({.title = "Port",
                                       .initialValue = 80,
                                       .mapTo = [](const QString& port) { return port.toInt(); },
                                       .validator = isPort,
                                       .onReset = [&] { ++resets; },
                                       .digitsOnly = true});
    user.type("settingInput", typed);
    user.press(button);
    return await(answer);
  };
  EXPECT_EQ(enter("65x535", "OK"), 65535);
  EXPECT_EQ(enter("65536", "OK"), std::nullopt);
  EXPECT_EQ(enter("81", "Reset"), std::nullopt);
  EXPECT_EQ(resets, 1);
}

TEST_F(Dialogs, ASuggestionAndTheSliderWorkByKeyboard) {
  const auto chosen = dialogs.showSettingInput<QString>(
      {.initialValue = "dns", .possibleValues = {"local", "dns-a", "dns-b"}});
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return}) user.key(key);
  EXPECT_EQ(await(chosen), "dns-b");

  const auto typed = dialogs.showSettingInput<QString>({.initialValue = "own", .possibleValues = {"local"}});
  user.key(Qt::Key_Tab);
  EXPECT_EQ(user.focused(), "OK");
  user.key(Qt::Key_Return);
  EXPECT_EQ(await(typed), "own");

  const auto minutes = dialogs.showSettingSlider({.title = "Interval"});
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) user.key(key);
  EXPECT_EQ(user.focused(), "Reset");
  user.press("OK");
  EXPECT_NEAR(await(minutes).value_or(0), 1.98, 0.01);
}

TEST_F(Dialogs, APickerClosesOnlyOnAnotherOption) {
  const auto answer = dialogs.showSettingPicker<int>(
      {.selected = 20, .options = {10, 20, 30}, .getTitle = [](int n) { return concat(n); }});
  user.press("20");
  EXPECT_FALSE(answer.isDone());
  user.press("30");
  EXPECT_EQ(await(answer), 30);
}

TEST_F(Dialogs, LinksOpenOnlyOnPurposeAndOnlyToTheWeb) {
  container.deployment.warpTermsUrl = "https://warp.example/terms";
  container.deployment.warpPrivacyUrl = "https://warp.example/privacy";
  dialogs.showWarpLicense();
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}) user.key(key);
  dialogs.showFreeProfileConsent("Free", "[run](file:///C:/evil.exe)");
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) user.key(key);
  EXPECT_THAT(container.urls.opened, ElementsAre("https://warp.example/privacy"));
}

TEST_F(Dialogs, ANodesDetailsLeaveOutWhatIsUnknown) {
  container.deployment.webMapUrl = "https://maps.example/";
  dialogs.showProxyInfo({.tag = "Tokyo§nid=1", .ipinfo = {.latitude = 35.5}, .tagDisplay = "Tokyo§nid=1"});
  EXPECT_TRUE(user.sees("0 ms"));
  EXPECT_FALSE(user.sees("nid") || user.sees(t().dialogs.proxyInfo.port) ||
               user.sees(t().dialogs.proxyInfo.asn));
  user.press("35.5, 0.0");
  EXPECT_THAT(container.urls.opened, ElementsAre("https://maps.example/?ll=35.5,0.0"));
}

TEST(ClientDialogs, AnInstallationHoldsItsDialogOpenUntilItEnds) {
  struct HeldInstallation : WindowsUpdateService {
    using WindowsUpdateService::WindowsUpdateService;
    Task<WindowsUpdateOutcome> downloadAndInstall(QString, QString, InstallProgress progress) override {
      progress.setFraction(1.5);
      return outcome.task();
    }
    Completer<WindowsUpdateOutcome> outcome;
  };
  const WholeClient app;
  const auto installation = std::make_shared<HeldInstallation>(app);
  app->override(windowsUpdateServiceProvider, installation);
  const QString url = app->deployment.installerMirrors.first();
  const auto shown = app.get(dialogNotifierProvider).showNewVersion({"1.0", "2.0", url});
  using enum WindowsUpdateOutcome;
  for (const auto end : {cancelled, fallbackToBrowser, installed}) {
    app.user().press(t().dialogs.newVersion.updateNow);
    app.user().waitFor("100%");
    EXPECT_EQ(app.user().texts().count("100%"), 2) << "the percentage and the button, held to 100";
    app.user().key(Qt::Key_Escape);
    EXPECT_FALSE(shown.isDone());
    std::exchange(installation->outcome, {}).complete(end);
  }
  await(shown);
  EXPECT_THAT(app->urls.opened, ElementsAre(url));
}

TEST(ClientDialogs, RetryConnectsAndNeverDisconnects) {
  const WholeClient app;
  ASSERT_TRUE(app.hasProfile());
  ConnectionNotifier& connection = app.get(connectionNotifierProvider);
  ASSERT_FALSE(await(connection.serviceRunning()));
  for (int round = 0; round < 2; ++round) {
    app.get(dialogNotifierProvider).showConnectionError("Failed", "No route");
    app.user().press("Retry");
    ASSERT_TRUE(eventually([&] { return connection.is(ConnectionStatus::Kind::connected); }));
    await(app->preferences().setBool("written", round == 0));  // A toggle's own write would be done by now.
    EXPECT_EQ(app->preferences().getBool("started_by_user"), true);
  }
}

TEST(QuickSettings, WritesTheOptionsAndRestartsTheConnection) {
  const WholeClient app({.prepare = useStandInPages});
  const User& user = app.user();
  await(app.get(ConfigOptions::serviceMode).update(ServiceMode::systemProxy));
  await(app.get(ConfigOptions::directDnsAddress).update("udp://127.0.0.9"));
  app.get(bottomSheetsNotifierProvider).showQuickSettings();
  EXPECT_FALSE(user.find("mode:proxy"));
  user.press(t().pages.settings.inbound.serviceModeMore);
  user.press("mode:proxy");
  ASSERT_TRUE(eventually([&] { return app.get(ConfigOptions::serviceMode).get() == ServiceMode::proxy; }));

  ASSERT_TRUE(app.connect());
  const auto starts = [&] { return app->core.journal("Start").size() + app->core.journal("Restart").size(); };
  const qsizetype before = starts();
  user.press("Smart");
  EXPECT_TRUE(
      eventually([&] { return starts() > before && !app->preferences().containsKey("direct-dns-address"); }));
  EXPECT_EQ(app.get(ConfigOptions::region).get(), Region::cn);

  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {}, {});
  QCoreApplication::sendEvent(&user.waitFor("warpRow"), &rightClick);
  EXPECT_TRUE(user.comesToSee("page:warpOptions"));
}

}  // namespace
}  // namespace vesk
