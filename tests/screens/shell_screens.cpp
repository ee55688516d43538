// The shell, and the dialogs and sheets that belong to no page.

#include <gtest/gtest.h>

#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "features/dialogs/widget/notice_dialogs.h"
#include "kestrincore/options/config_options.h"
#include "support/stand_in_pages.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

// Opens one dialog in a fresh client and captures it. The callable is a template parameter, so
// lambdas and member function wrappers both fit, as long as they accept a DialogNotifier
// reference. Dialogs that need other set-up, or are reached another way, build their own client in
// the tests below.
template <class Open>
void captureDialog(const QString& name, Open open) {
  const WholeClient app;
  open(app.get(dialogNotifierProvider));
  app.capture(name);
}

TEST(Screens, shell) {
  // The temporary client lives until the end of the statement, long enough for the capture.
  WholeClient({.prepare = useStandInPages}).capture("shell");
}

TEST(Screens, quickSettings) {
  const WholeClient app;
  // Awaited, so that the mode has been changed before the sheet that shows the quick settings is
  // opened.
  await(app.get(ConfigOptions::serviceMode).update(ServiceMode::tun));
  app.get(bottomSheetsNotifierProvider).showQuickSettings();
  app.capture("quick-settings");
}

TEST(Screens, dialogConfirmation) {
  const WholeClient app;
  // The dialog isn't called up by name here: handing the host a link makes the client ask for
  // confirmation itself.
  app.host().openLink("kestrin://pair?code=123456");
  app.capture("dialog-confirmation");
}

TEST(Screens, dialogOk) {
  captureDialog("dialog-ok", [](DialogNotifier& dialogs) {
    dialogs.showOk(TR(common.update), TR(dialogs.newVersion.msg));
  });
}

TEST(Screens, dialogAlert) {
  captureDialog("dialog-alert", [](DialogNotifier& dialogs) {
    dialogs.showCustomAlertFromErr({"Invalid configuration", "outbounds[2].server_port: expected a number."});
  });
}

TEST(Screens, dialogConnectionError) {
  captureDialog("dialog-connection-error", [](DialogNotifier& dialogs) {
    dialogs.showConnectionError(TR(errors.unexpected), TR(errors.connection.timeout));
  });
}

TEST(Screens, dialogNoActiveProfile) {
  // Wraps the member function so that the notifier passed by captureDialog becomes the object it
  // is called on, with no further arguments.
  captureDialog("dialog-no-active-profile", std::mem_fn(&DialogNotifier::showNoActiveProfile));
}

TEST(Screens, dialogWarpLicense) {
  const WholeClient app;
  // Set before the dialog opens, so that both the terms and the privacy link have an address to
  // show. The assignment runs from right to left and gives both the same one.
  app->deployment.warpTermsUrl = app->deployment.warpPrivacyUrl = "https://warp.example";
  app.get(dialogNotifierProvider).showWarpLicense();
  app.capture("dialog-warp-license");
}

TEST(Screens, dialogProxyInfo) {
  // Fixed values keep the picture the same from run to run. The time is a constant, 21 September
  // 2026 at 14:13:20 UTC, and the traffic comes to 2 KiB up and 1.5 MiB down. The raw tag carries
  // a suffix that the display tag leaves out.
  captureDialog("dialog-proxy-info", [](DialogNotifier& dialogs) {
    dialogs.showProxyInfo(
        {.tag = "Tokyo n12 §nid=7",
         .type = "vless",
         .urlTestTime = DateTime::fromSeconds(1'790'000'000),
         .urlTestDelay = 86,
         .ipinfo = {"203.0.113.7", "JP", "Tokyo", "Tokyo", 64500, "Example Networks", 35.69, 139.69},
         .isSelected = true,
         .isSecure = true,
         .port = 443,
         .host = "n12.vesk.example",
         .tagDisplay = "Tokyo n12",
         .upload = 2048,
         .download = 1'572'864});
  });
}

TEST(Screens, dialogExperimentalNotice) {
  const WholeClient app({.prepare = useStandInPages});
  // This notice is a plain view builder rather than a notifier method, so the test shows it
  // through the overlays. Its close callback carries a bool, the answer given in the dialog.
  app.get(overlaysProvider).showDialog<bool>([&](const Close<bool>& close) {
    return experimentalFeatureNoticeDialog(app, close);
  });
  app.capture("dialog-experimental-notice");
}

TEST(Screens, dialogFreeProfileConsent) {
  captureDialog("dialog-free-profile-consent", [](DialogNotifier& dialogs) {
    // The text holds bold words and a link in Markdown, to show how the dialog presents them.
    dialogs.showFreeProfileConsent("Community profile",
                                   "Run by **volunteers**. Read [their terms](https://free.example) first.");
  });
}

TEST(Screens, dialogNewVersion) {
  captureDialog("dialog-new-version",
                [](DialogNotifier& dialogs) { dialogs.showNewVersion({"1.6.46", "1.7.0"}); });
}

TEST(Screens, dialogActionAtClosing) {
  captureDialog("dialog-action-at-closing",
                [](DialogNotifier& dialogs) { dialogs.showActionAtClosing(ActionsAtClosing::hide); });
}

TEST(Screens, dialogQrCode) {
  captureDialog("dialog-qr-code", [](DialogNotifier& dialogs) {
    dialogs.showQrCode("socks://192.168.1.20:12334", "socks://192.168.1.20:12334");
  });
}

TEST(Screens, dialogSettingInput) {
  captureDialog("dialog-setting-input", [](DialogNotifier& dialogs) {
    // The type is named because the braced argument gives the compiler nothing to deduce it from.
    // The initial value is not among the possible ones, so the picture shows a value of the user's
    // own beside the suggestions.
    dialogs.showSettingInput<QString>(
        {.title = TR(common.url),
         .initialValue = "udp://dns.example",
         .possibleValues = {"local", "tcp://dns.example", "https://dns.example/dns-query"}});
  });
}

TEST(Screens, dialogSettingPicker) {
  captureDialog("dialog-setting-picker", [](DialogNotifier& dialogs) {
    // Every region is offered, with titles made by getTitle in the current language, so a new enum
    // value changes this picture too.
    dialogs.showSettingPicker<Region>({.title = TR(pages.settings.routing.region),
                                       .selected = Region::cn,
                                       .options = enumValues<Region>(),
                                       .getTitle = [](Region region) { return present(region, t()); },
                                       .showFlag = true});
  });
}

TEST(Screens, dialogSettingSlider) {
  captureDialog("dialog-setting-slider", [](DialogNotifier& dialogs) {
    // The label drops the fraction: both 10 and 10.7 read "10 min".
    dialogs.showSettingSlider({.title = TR(common.update), .initialValue = 10, .labelGen = [](double value) {
                                 return concat(int(value), " min");
                               }});
  });
}

}  // namespace
}  // namespace vesk
