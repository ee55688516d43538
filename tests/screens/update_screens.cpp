/*
 * Captures the update dialog as it opens and again while the installer is being started, with a
 * launcher that keeps the second stage from ending.
 */
#include <gtest/gtest.h>

#include "features/app_update/widget/update_dialog.h"
#include "platform/installer_launcher.h"
#include "sandbox/service/service.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

// Nothing completes the prompt, so the task from startInstaller stays pending and the dialog
// remains in its installing stage for the capture.
struct WaitingLauncher : InstallerLauncher {
  bool canInstall() const override { return true; }
  Task<InstallerStart> startInstaller(QString, QString) override { return prompt.task(); }
  bool startScript(const QString&, const QMap<QString, QString>&) override { return false; }

  Completer<InstallerStart> prompt;
};

TEST(Screens, update) {
  const WholeClient app({.prepare = [](ClientRun& run) {
    run.override(installerLauncherProvider, std::make_shared<WaitingLauncher>());
  }});
  app.service->state()->publishRelease("1.6.47");
  const QString notes = app.service->state()->changelog;
  showUpdateDialog(app, {.latestVersion = "1.6.47", .changelog = notes});
  app.capture("update");

  app.user().press("updateNow");
  // The bar alone would also match the download; once the percentage is gone, the installing stage
  // has begun.
  ASSERT_TRUE(eventually([&] {
    return app.user().find("update_dialog_progress_bar") &&
           !app.user().find("update_dialog_progress_percent");
  }));
  app.capture("update-installing");
}

}  // namespace
}  // namespace vesk
