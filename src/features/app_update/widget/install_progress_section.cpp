/*
 * Builds a section whose parts read the progress anew through lambdas. These capture
 * InstallProgress by value, and as copies share their state, the view follows the installation
 * without holding on to the caller's reference.
 */
#include "features/app_update/widget/install_progress_section.h"

#include "ui/kit.h"

namespace vesk {

View installProgressSection(const InstallProgress& progress, const Text& downloading,
                            const QString& dialogName) {
  const Text status = [=] {
    if (progress.isIndeterminateStage()) return serviceText("updLaunching");
    return progress.isReceiving() ? downloading.get() : serviceText("updConnectingMirror");
  };
  const Observable<bool> measured = [=] { return !progress.isIndeterminateStage() && progress.isMeasured(); };
  // The percentage goes away once the installer starts. While bytes arrive without a known share
  // it reads 0%.
  const View percent = text([=] { return QString::number(progress.percent()) + '%'; })
                           .tabular()
                           .visibleWhile([=] { return !progress.isIndeterminateStage(); })
                           .named(dialogName + "_progress_percent");
  // The two bars lie on each other and exactly one is visible: at 0.4 the measured one, and at 0,
  // at a share that is no number, or during the installer stage the busy one.
  const View bar = stack(progressBar([=] { return progress.fraction(); }, 8).visibleWhile(measured),
                         busyBar(8).visibleWhile(measured.map(std::logical_not())));
  return column(row(text(status).expand(), percent).spacing(8).style(Type::muted),
                bar.named(dialogName + "_progress_bar"))
      .spacing(8)
      .visibleWhile([=] { return progress.isBusy(); })
      .named(dialogName + "_progress_section");
}

}  // namespace vesk
