#include "features/dialogs/widget/new_version_dialog.h"

#include "core/utils/uri_utils.h"
#include "features/app_update/data/windows_update_service.h"
#include "features/app_update/widget/install_progress_section.h"
#include "features/control_plane/data/web_addresses.h"
#include "ui/controls/buttons.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"

namespace vesk {
namespace {

Task<void> install(Container& container, NewVersionOffer offer, InstallProgress progress, Close<> close) {
  progress.begin();
  const QString url =
      (co_await settled(container.get(webAddressesProvider).pickDownloadUrl(offer.url))).value_or(offer.url);
  const auto outcome =
      co_await container.get(windowsUpdateServiceProvider).downloadAndInstall(offer.version, url, progress);
  if (outcome == WindowsUpdateOutcome::installed) co_return close();
  progress.end();
  if (outcome == WindowsUpdateOutcome::fallbackToBrowser)
    container.get(uriUtilsProvider).tryLaunch(QUrl(url));
}

View versionLine(const Text& label, const QString& version) {
  return row(text(label), text(version).weight(600).color(colors::onSurface)).spacing(4);
}

}  // namespace

View newVersionDialog(Container& container, const NewVersionOffer& offer, const InstallProgress& progress,
                      const Close<>& close) {
  const Observable<bool> installing = [progress] { return progress.isBusy(); };
  const Text installLabel = [progress] {
    if (!progress.isBusy()) return t().dialogs.newVersion.updateNow;
    return progress.isIndeterminateStage() ? serviceText("updLaunching") : concat(progress.percent(), "%");
  };
  const View content = column(
      text(TR(dialogs.newVersion.msg)), gap(8),
      versionLine(TR(dialogs.newVersion.currentVersion), offer.currentVersion),
      versionLine(TR(dialogs.newVersion.newVersion), offer.version),
      installProgressSection(progress, live("updDownloadingPkg"), "new_version_dialog").margin(0, 16, 0, 0));
  return dialog(TR(dialogs.newVersion.title), content,
                {textButton(TR(common.later), close).disabledWhile(installing),
                 filledButton(installLabel, [=, &container] {
                   install(container, offer, progress, close);
                 }).disabledWhile(installing)});
}

}  // namespace vesk
