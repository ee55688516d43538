/*
 * Decides whether a newer release may interrupt the user, and shows the dialog for it.
 * promptIfNewer starts from the service's answer and promptFromAppcast from the feed; both pass
 * mayPrompt and end in showUpdateDialog. That function takes the gate, makes the prompt and holds
 * both until the dialog closes. The views share the prompt by pointer and read its progress live.
 */
#include "features/app_update/widget/update_dialog.h"

#include "base/clock.h"
#include "core/app_info/app_info.h"
#include "core/notification/nag_gate.h"
#include "features/app_update/model/semantic_version.h"
#include "features/app_update/notifier/appcast_prompter.h"
#include "features/app_update/notifier/update_prompt.h"
#include "features/app_update/widget/install_progress_section.h"
#include "ui/kit.h"

namespace vesk {
namespace {

using Prompt = std::shared_ptr<UpdatePrompt>;

View changelogBox(const QString& notes) {
  if (notes.isEmpty()) return {};
  return column(text(notes, Type::muted)).padding(14).radius(12).background(colors::onSurface.opacity(0.05));
}

// Each lambda holds the shared pointer, so the prompt lives as long as a button that can use it.
// "Later" and the mirrors are disabled while busy, and a forced offer has no "Later" at all.
View actions(const Prompt& prompt, const Close<>& close) {
  const Observable<bool> busy = [prompt] { return prompt->progress().isBusy(); };
  const Text label = [prompt] {
    return prompt->progress().isBusy() ? prompt->busyButtonLabel() : serviceText("updateNow");
  };
  const auto later = [prompt, close] {
    prompt->putOff();
    close();
  };
  // While busy the label tells how far the installation has come.
  return column(
             filledButton(label, [prompt] { prompt->updateNow(); },
                          {.icon = icons::download, .loading = busy, .labelWhileLoading = true})
                 .height(46)
                 .fullWidth()
                 .autofocus()
                 .named("updateNow"),
             prompt->hasMirrorsLink() ? textButton(live("updateMirrors"), [prompt] { prompt->openMirrors(); })
                                            .disabledWhile(busy)
                                            .fullWidth()
                                      : View(),
             prompt->offer().force ? View()
                                   : textButton(live("updateLater"), later).disabledWhile(busy).fullWidth())
      .spacing(4);
}

View updateDialog(const Prompt& prompt, const Close<>& close) {
  // An offer may lack a version, in which case the line under the title is left out instead of
  // showing a bare "v".
  const QString version = prompt->offer().latestVersion.trimmed();
  const View heading = column(icon(icons::systemUpdate, 48).color(colors::primary), gap(6),
                              text(live("updateAvailable"), Type::titleLarge),
                              version.isEmpty() ? View() : text('v' + version, Type::muted).leftToRight())
                           .spacing(4)
                           .align(Align::center)
                           .textAlign(Align::center);
  return scrollView(
      column(heading, changelogBox(prompt->offer().changelog),
             installProgressSection(prompt->progress(), live("updDownloadingFull"), "update_dialog"),
             actions(prompt, close))
          .spacing(16)
          .padding(24, 28, 24, 20));
}

// The gate is asked first, so that the run's one reminder is not spent on a prompt that would not open.
bool mayPrompt(Container& container, const UpdateOffer& offer) {
  // claim uses up a reminder and is no mere question, so call this only when a prompt is to follow
  // at once. Forced offers claim as essential.
  return container.get(updatePromptGateProvider).canAutoPromptUpdateDialog(offer) &&
         container.get(nagGateProvider).claim("update", offer.force ? NagKind::essential : NagKind::optional);
}

}  // namespace

Task<void> showUpdateDialog(Container& container, UpdateOffer offer) {
  // The gate counts the prompt as open for as long as this object lives, which is until the dialog
  // has closed and the coroutine ends.
  const Owner shown;
  if (!container.get(updatePromptGateProvider).open(offer, shown)) co_return;
  // The prompt is made after the gate has agreed, because its constructor already reports that it
  // was shown.
  const auto prompt = std::make_shared<UpdatePrompt>(container, offer);
  // A forced prompt cannot be dismissed at any time, and an optional one not during an
  // installation, which still writes to the prompt's progress.
  const Observable<bool> dismissible = [prompt] {
    return !prompt->offer().force && !prompt->progress().isBusy();
  };
  // The lambda may capture by reference, since awaiting the dialog keeps this frame and its
  // variables alive.
  co_await container.get(overlaysProvider)
      .showDialog([&](const Close<>& close) { return updateDialog(prompt, close); },
                  {.maxWidth = 380, .dismissible = dismissible});
}

// The answer is taken by value because it is read again after the delay, when the caller's own may
// be gone.
Task<void> promptIfNewer(Lifetime, Container& container, Json versionAnswer) {
  const AppInfoEntity& app = container.get(appInfoProvider);
  if (!isServerUpdateNewer(app.buildNumber, app.version, versionAnswer)) co_return;
  co_await container.get(clockProvider).delay(800ms);
  const UpdateOffer offer = UpdateOffer::fromVersionAnswer(versionAnswer);
  // The gate is asked only after the delay, so a prompt that opened in the meantime is taken into
  // account. The dialog is not awaited, and this task ends while it is open.
  if (mayPrompt(container, offer)) showUpdateDialog(container, offer);
}

Task<void> promptFromAppcast(Container& container) {
  AppcastPrompter& prompter = container.get(upgraderProvider);
  const auto offer = co_await prompter.check();
  if (!offer || !mayPrompt(container, *offer)) co_return;
  // The rest period starts only for an offer that passed mayPrompt. One that was turned away
  // leaves the throttle as it was and can come up at the next check.
  prompter.saveLastAlerted();
  showUpdateDialog(container, *offer);
}

}  // namespace vesk
