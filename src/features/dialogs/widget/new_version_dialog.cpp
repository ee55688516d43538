#include "features/dialogs/widget/new_version_dialog.h"

#include "core/utils/uri_utils.h"
#include "features/control_plane/data/web_addresses.h"
#include "ui/controls/buttons.h"
#include "ui/controls/progress.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"

namespace vesk {
namespace {

// Copies share the states.
struct Installation {
  bool isDownloading() const { return stage.get() != "merge" && stage.get() != "install"; }
  double fraction() const { return progress.get() > 0 ? std::min(progress.get(), 1.0) : 0; }
  QString percentage() const { return QString::number(int(fraction() * 100)) + '%'; }

  QString stageText() const {
    if (stage.get() == "merge") return serviceText("updMergingPkg");
    if (stage.get() == "install") return serviceText("updLaunching");
    return progress.get() <= 0 ? serviceText("updConnectingMirror") : serviceText("updDownloadingPkg");
  }

  State<bool> running;
  State<double> progress;
  State<QString> stage;
};

Task<void> install(Container& container, NewVersionOffer offer, Installation state, Close<> close) {
  state.running.set(true);
  state.progress.set(0);
  state.stage.set("full");
  const QString url =
      (co_await settled(container.get(webAddressesProvider).pickDownloadUrl(offer.url))).value_or(offer.url);
  const InstallRequest request{offer.version, url, [state](double now) { state.progress.set(now); },
                               [state](const QString& now) { state.stage.set(now); }};
  const auto outcome =
      (co_await settled(offer.downloadAndInstall(request))).value_or(InstallOutcome::fallbackToBrowser);
  if (outcome == InstallOutcome::installed) co_return close();
  state.running.set(false);
  state.stage.set({});
  if (outcome == InstallOutcome::fallbackToBrowser) container.get(uriUtilsProvider).tryLaunch(QUrl(url));
}

View progressView(const Installation& state) {
  const Observable<bool> measured = [state] { return state.isDownloading() && state.fraction() > 0; };
  const View percentage = text([state] { return state.percentage(); }).tabular().visibleWhile([state] {
    return state.isDownloading();
  });
  const View bar = stack(progressBar([state] { return state.fraction(); }, 8).visibleWhile(measured),
                         busyBar(8).visibleWhile(measured.map(std::logical_not())));
  return column(row(text([state] { return state.stageText(); }).expand(), percentage).spacing(8).fontSize(13),
                bar.named("new_version_dialog_progress_bar"))
      .spacing(8)
      .margin(0, 16, 0, 0)
      .visibleWhile(state.running);
}

View versionLine(const Text& label, const QString& version) {
  return row(text(label), text(version).weight(600).color(colors::onSurface)).spacing(4);
}

}  // namespace

View newVersionDialog(Container& container, const NewVersionOffer& offer, const State<bool>& installing,
                      const Close<>& close) {
  const Installation state{.running = installing};
  const Text installLabel = [state] {
    if (!state.running.get()) return t().dialogs.newVersion.updateNow;
    return state.isDownloading() ? state.percentage() : state.stageText();
  };
  const View content =
      column(text(TR(dialogs.newVersion.msg)), gap(8),
             versionLine(TR(dialogs.newVersion.currentVersion), offer.currentVersion),
             versionLine(TR(dialogs.newVersion.newVersion), offer.version), progressView(state));
  return dialog(TR(dialogs.newVersion.title), content,
                {textButton(TR(common.later), close).disabledWhile(installing),
                 filledButton(installLabel, [=, &container] {
                   install(container, offer, state, close);
                 }).disabledWhile(installing)});
}

}  // namespace vesk
