/*
 * Captures the settings pages, each in a fresh client. Seven tests differ only in page, awaited
 * widget and picture name and go through captureSettings. The per-app page needs a stored
 * preference and some input, so it has its own steps.
 */
#include "features/shell/widget/navigation.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

// The awaited name should belong to a widget found only on the given page, as its appearance is
// the sign that the page is ready to be captured.
void captureSettings(Page page, const QString& waitFor, const QString& name) {
  const WholeClient app;
  app.get(navigationProvider).go(page);
  app.user().waitFor(waitFor);
  app.capture(name);
}

TEST(Screens, settingsPage) {
  captureSettings(Page::settings, "launchAtLogin", "settings");
}
TEST(Screens, settingsGeneral) {
  captureSettings(Page::general, "logLevel", "settings-general");
}
TEST(Screens, settingsRouting) {
  captureSettings(Page::routeOptions, "region", "settings-routing");
}
TEST(Screens, settingsDns) {
  captureSettings(Page::dnsOptions, "remoteDns", "settings-dns");
}
TEST(Screens, settingsInbound) {
  captureSettings(Page::inboundOptions, "mixedPort", "settings-inbound");
}
TEST(Screens, settingsTls) {
  captureSettings(Page::tlsTricks, "tlsFragment", "settings-tls");
}
TEST(Screens, settingsWarp) {
  captureSettings(Page::warpOptions, "enableWarp", "settings-warp");
}

TEST(Screens, settingsPerApp) {
  // Stored through the prepare hook, so that the page finds the mode already set when it opens.
  const WholeClient app(
      {.prepare = [](ClientRun& run) { run.preferences().setString("per_app_proxy_mode", "include"); }});
  app.get(navigationProvider).go(Page::perAppProxy);
  app.user().type("programName", "chrome.exe");
  app.user().press("addProgram");
  app.user().waitFor("chrome.exe");
  app.capture("settings-per-app");
  app.user().press("autoSelection");
  app.user().waitFor("performNow");
  app.capture("auto-apps-selection");
}

}  // namespace
}  // namespace vesk
