/*
 * Shows one task in a sheet and carries out whatever its verification mode asks for: a link, a
 * screenshot, an X handle, a Telegram check or a plain claim. showTaskSheet() creates a Sheet that
 * the views and the running work share. actionArea() picks the controls for the mode, and run()
 * ties their work to the sheet's lifetime. submit() and verifyX() set `busy`, report problems
 * through `message`, and on success reach finish(), which closes the sheet with true.
 */
#include "features/rewards/widget/task_sheet.h"

#include "base/worker.h"
#include "core/deployment/deployment.h"
#include "core/localization/auth_i18n.h"
#include "features/rewards/data/task_service.h"
#include "features/rewards/model/task_rules.h"
#include "features/rewards/widget/reward_controls.h"
#include "features/rewards/widget/screenshot_file.h"
#include "features/rewards/widget/task_sheet_controls.h"
#include "ui/overlay/file_dialogs.h"

namespace vesk {
namespace {

const Color kTelegramBlue(0xFF229ED9);
const Color kXBlack(0xFF111318);

// Everything one open sheet knows: the task as it was at opening, and the states its controls
// write and its work reads. It is held by shared pointer, so views, actions and coroutines see the
// same states. The members are initialised in the order they are declared, and that order matters:
// `params` and `own` are read from `task`, and `platform` from `params`. The constructor says
// this->task because its parameter of that name has already been moved from.
struct Sheet {
  Sheet(Container& container, Json task, const Json& submissions, Close<bool> close)
      : container(container),
        task(std::move(task)),
        params(taskParams(this->task)),
        own(submissionsOf(this->task, submissions)),
        close(std::move(close)),
        platform(looseField<QStringList>(params, "platforms").value_or(QStringList()).value(0)) {}

  // A task without a mode counts as "none", which leads to the claim button.
  QString mode() const {
    return textOf(task, "verify_mode").isEmpty() ? "none" : textOf(task, "verify_mode");
  }
  // The task may name its own X account; otherwise the deployment's is used.
  QString xTarget() const {
    const QString target = textOf(params, "x_target");
    return target.isEmpty() ? container.get(deploymentProvider).xAccount : target;
  }
  QString inviteCode() const { return textOf(params, "invite_code").trimmed(); }
  QString inviteLink() const { return textOf(params, "invite_link").trimmed(); }
  QList<Json> templates() const { return objectsIn(field(params, "reply_templates")); }
  // True when the user has something to copy into a post: a code, a link or a reply template. It
  // turns on the copy step in replySteps() and suppresses the tutorial.
  bool isReplyTask() const {
    return mode() == "link_screenshot" &&
           (!inviteCode().isEmpty() || !inviteLink().isEmpty() || !templates().isEmpty());
  }
  // The platforms for which the reply templates are shown in link mode; without a list from the
  // task they are "reddit" and "x".
  QStringList linkPlatforms() const {
    return looseField<QStringList>(params, "link_platforms").value_or(QStringList{"reddit", "x"});
  }

  Container& container;
  const Json task;
  const Json params;
  const QList<Json> own;
  const Close<bool> close;
  // Starts as the first platform the task lists, or as an empty string when it lists none.
  State<QString> platform;
  State<int> templateIndex{0};
  State<QString> link;
  State<QString> handle;
  State<std::optional<ScreenshotFile>> shot;
  State<bool> busy{false};
  // The line at the bottom of the sheet, used for progress as well as for errors; it is hidden
  // while empty.
  State<QString> message;
  Worker pictures;  // Decoding and scaling a large screenshot takes a while.
};
using SharedSheet = std::shared_ptr<Sheet>;

void say(const SharedSheet& sheet, const QString& key) {
  sheet->message.set(taskText(key));
}

Task<void> pickShot(SharedSheet sheet) {
  try {
    // Cancelling the dialog gives no path and keeps a picture chosen earlier.
    const auto path = co_await sheet->container.get(fileDialogsProvider).pickImage();
    if (!path) co_return;
    // Submitting meanwhile would go without the picture.
    sheet->busy.set(true);
    // The guard clears `busy` on every way out, including an exception from the scaling; without
    // it a bad picture would leave the action buttons disabled.
    const auto ready = qScopeGuard([sheet] { sheet->busy.set(false); });
    // The scaling runs on the worker with its own copy of the path. An exception it throws
    // surfaces here and is caught below, before `shot` is changed.
    const ScreenshotFile shot =
        co_await sheet->pictures.run([file = *path] { return narrowedScreenshot(file); });
    sheet->shot.set(shot);
  } catch (const std::exception& error) {
    qWarning().noquote() << "TaskWall.pickShot error:" << error.what();
    if (sheet->close.isOpen()) say(sheet, "pickFail");
  }
}

// Closing with true is what makes showTaskSheet() return true. The key is taken by reference, so
// await the call in the expression that makes it, as submit() and verifyX() do.
Task<void> finish(SharedSheet sheet, const QString& successKey) {
  toast(sheet->container, taskText(successKey), true);
  sheet->close(true);
  co_return;
}

// Checks what the mode requires, uploads the screenshot if there is one, and then submits the task
// with the payload built on the way. The modes "condition", "none" and "auto" have no required
// input and normally send an empty object.
Task<void> submit(SharedSheet sheet) {
  Json payload = Json::object();
  const QString mode = sheet->mode();
  const QString link = sheet->link.get().trimmed();
  // Each missing input returns before `busy` is set, so the user can correct it and tap again. The
  // link is asked for before the screenshot.
  if (mode == "link_screenshot") {
    if (link.isEmpty()) co_return say(sheet, "needPostUrl");
    if (!sheet->shot.get()) co_return say(sheet, "needShot");
    payload["platform"] = sheet->platform.get();
    payload["post_url"] = link;
  } else if (mode == "screenshot") {
    if (!sheet->shot.get()) co_return say(sheet, "needShot");
  } else if (mode == "link") {
    if (link.isEmpty()) co_return say(sheet, "needUrl");
    payload["post_url"] = link;
  }
  sheet->busy.set(true);
  say(sheet, "submitting");
  TaskService& service = sheet->container.get(taskServiceProvider);
  // The upload has to come first because the submission carries the address the service returned
  // for the picture. If it fails, nothing is submitted.
  if (const auto shot = sheet->shot.get()) {
    const ServiceResult stored = co_await service.uploadTaskScreenshot(shot->uploadPath);
    if (!stored) {
      sheet->busy.set(false);
      // A detail that is not a string is not fit to show, so the general text replaces it.
      const QString detail = stored.error().detail.is_string() ? stored.error().message() : QString();
      sheet->message.set(detail.isEmpty() ? taskText("uploadFail") : detail);
      co_return;
    }
    payload["screenshot_url"] = field(*stored, "url");
  }
  const ServiceResult result = co_await service.submitTask(taskKey(sheet->task), payload);
  sheet->busy.set(false);
  // The user may have closed the sheet while the request ran; the result is then dropped without a
  // message.
  if (!sheet->close.isOpen()) co_return;
  if (!result) co_return sheet->message.set(taskErrorText(result.error()));
  // Only the status "approved" is announced as such; any other accepted submission is announced as
  // submitted.
  co_await finish(sheet, textOf(*result, "status") == "approved" ? "approved" : "submitted");
}

// Serves both X modes: `repost` chooses between checking a repost of the task's post and checking
// a follow. The handle is needed in either case.
Task<void> verifyX(SharedSheet sheet, bool repost) {
  const QString handle = sheet->handle.get().trimmed();
  if (handle.isEmpty()) co_return say(sheet, "needHandle");
  sheet->busy.set(true);
  say(sheet, "checking");
  TaskService& service = sheet->container.get(taskServiceProvider);
  // A numeric post id stays exactly as the service wrote it.
  const ServiceResult result =
      co_await (repost ? service.verifyXRepost(handle, toText(field(sheet->params, "x_tweet_id")))
                       : service.verifyXFollow(handle));
  sheet->busy.set(false);
  if (!sheet->close.isOpen()) co_return;
  if (!result) co_return sheet->message.set(taskErrorText(result.error()));
  // A request that succeeds can still carry a refusal. Only a JSON true in "ok" counts as
  // approval; otherwise the reason is turned into a text that can name the target account.
  if (field(*result, "ok") == Json(true)) co_return co_await finish(sheet, "approved");
  sheet->message.set(xRefusalText(toText(field(*result, "reason")), sheet->xTarget()));
}

// Fetches a link and opens it, but does not finish the task: the sheet stays open, and the
// tgRefresh button closes it afterwards.
Task<void> tgVerify(SharedSheet sheet) {
  sheet->busy.set(true);
  const auto answer = co_await sheet->container.get(taskServiceProvider).getTgVerifyLink();
  sheet->busy.set(false);
  if (!sheet->close.isOpen()) co_return;
  // A failed request and an answer without a link both leave this empty, so they share one
  // message.
  const QString url = answer ? textOf(*answer, "url") : QString();
  if (url.isEmpty()) co_return say(sheet, "tgOpenFail");
  co_await openLink(sheet->container, url, taskText("openFail"));
}

// Started for the sheet, so that nothing of it runs on once the sheet is gone.
Action run(const SharedSheet& sheet, std::function<Task<void>(SharedSheet)> work) {
  // The spawned work captures the shared pointer as well, so the Sheet exists for as long as the
  // work uses it.
  return [sheet, work] { spawn(sheet->close.lifetime(), [sheet, work] { return work(sheet); }); };
}

// Gives an empty view when the task has no target, so callers can place it in a column without
// asking. It does not follow `busy`, so the target can still be opened during a submission.
View goButton(const SharedSheet& sheet, const QString& label, Color fill = kAccent) {
  const Json& target = field(sheet->params, "target_url");
  if (target.is_null()) return {};
  const QString url = toText(target);
  return primaryButton(
             label, [sheet, url] { openLink(sheet->container, url, taskText("openFail")); }, false, fill)
      .named("goTask");
}

View hint(const QString& key) {
  return text(taskText(key), Type::muted);
}

// Being bound to `busy`, the button shows the loading state and refuses taps while a submission, a
// check or the scaling of a picture runs.
View actionButton(const SharedSheet& sheet, const QString& label, std::function<Task<void>(SharedSheet)> work,
                  Color fill = kAccent) {
  return primaryButton(label, run(sheet, std::move(work)), sheet->busy, fill).named("taskAction");
}

View submitButton(const SharedSheet& sheet) {
  return actionButton(sheet, taskText("submit"), submit);
}

View picker(const SharedSheet& sheet, const QString& labelKey) {
  // Shows the path the user chose, not that of the scaled copy, and is empty until a picture is
  // picked.
  const Observable<QString> file = [sheet] {
    return sheet->shot.get() ? sheet->shot.get()->shownPath : QString();
  };
  return shotPicker(file, run(sheet, pickShot), taskText(labelKey));
}

View linkField(const SharedSheet& sheet, const QString& hintKey) {
  return inputField(sheet->link, taskText(hintKey), "taskLink");
}

// Builds the controls for "link_screenshot". The number goes up only for a step that is shown, so
// the names of the text keys do not fix it: with both the copy and platform steps the submission
// is step 3, and with neither it is step 1.
View replySteps(const SharedSheet& sheet) {
  Views steps;
  int number = 0;
  const bool copyStep = sheet->isReplyTask();
  if (copyStep) {
    steps.append(stepHeader(++number, taskText("step1Copy")));
    steps.append(inviteCodeAndLinkBar(sheet->container, sheet->inviteCode(), sheet->inviteLink()));
    if (!sheet->templates().isEmpty()) {
      // Depends on the `platform` state, so the templates switch between their forms when another
      // tile is chosen.
      const Observable<bool> linkMode = [sheet] {
        return sheet->linkPlatforms().contains(sheet->platform.get());
      };
      steps.append(replyTemplates(sheet->container, sheet->templates(), sheet->templateIndex, linkMode));
    }
  }
  // Downloads have a plain heading and do not use up a step number.
  const QList<Json> materials = objectsIn(field(sheet->params, "materials"));
  if (!materials.isEmpty()) {
    steps.append(text(taskText("dlPublish")).weight(700));
    for (int index = 0; index < materials.size(); ++index)
      steps.append(materialRow(sheet->container, materials[index], index));
  }
  const QStringList platforms = looseField<QStringList>(sheet->params, "platforms").value_or(QStringList());
  if (!platforms.isEmpty()) {
    steps.append(stepHeader(++number, taskText("step2Plat")));
    steps.append(platformTileGrid(platforms, sheet->platform));
  }
  steps.append(stepHeader(++number, taskText("step3Submit", {{"p", wholeOf(sheet->task, "points")}})));
  steps.append(linkField(sheet, "phPost"));
  steps.append(picker(sheet, copyStep ? "uploadShot" : "uploadShotGeneric"));
  steps.append(submitButton(sheet));
  return column(steps).spacing(10);
}

// Picks the controls by mode; the order of the tests does not matter, since a mode matches one of
// them at most. A mode that is not known here ends in the "unsupported" hint, so a new one needs a
// branch here and, if it has inputs of its own, another in submit().
View actionArea(const SharedSheet& sheet) {
  const QString mode = sheet->mode();
  const QString label = textOf(sheet->params, "target_label");
  if (mode == "link_screenshot") return replySteps(sheet);
  if (mode == "screenshot") {
    // The label fills the {what} of the text; a task without one gets the "finish" wording
    // instead.
    return column(goButton(sheet,
                           taskText("go", {{"what", label.isEmpty() ? taskText("finish") : label}}) + " ›"),
                  hint("afterUpload"), picker(sheet, "uploadShotGeneric"), submitButton(sheet))
        .spacing(10);
  }
  if (mode == "link") {
    return column(goButton(sheet, (label.isEmpty() ? taskText("gotoDo") : label) + " ›"), hint("afterPaste"),
                  linkField(sheet, "phRepost"), submitButton(sheet))
        .spacing(10);
  }
  // Shared by the two X modes below; its text goes into `handle`, which verifyX() reads.
  const View handleField = inputField(sheet->handle, "@your_handle", "xHandle");
  if (mode == "x_follow") {
    return column(goButton(sheet, taskText("xGoto", {{"h", sheet->xTarget()}}), kXBlack), hint("xHint"),
                  handleField,
                  actionButton(sheet, taskText("xVerify"), [](SharedSheet s) { return verifyX(s, false); }))
        .spacing(10);
  }
  if (mode == "x_repost") {
    // An exhausted repost task shows only a notice, with no field or button to try it.
    if (field(sheet->params, "x_exhausted") == Json(true))
      return hint("xrExhausted").textAlign(Align::center);
    const QString tweet = textOf(sheet->params, "x_tweet_text");
    return column(tweet.isEmpty() ? View() : tintedBox(text(tweet)),
                  goButton(sheet, taskText("xrGoto"), kXBlack), hint("xrHint"), handleField,
                  actionButton(sheet, taskText("xrVerify"), [](SharedSheet s) { return verifyX(s, true); }))
        .spacing(10);
  }
  if (mode == "tg_member") {
    // The second button merely closes the sheet with true, without asking the service anything.
    return column(
               hint("tgHint"), actionButton(sheet, "✈️ " + taskText("tgVerify"), tgVerify, kTelegramBlue),
               outlinedButton(taskText("tgRefresh"), sheet->close.with(true)).fullWidth().named("tgRefresh"))
        .spacing(10);
  }
  // These modes need nothing from the user, so submit() is started directly.
  if (QStringList{"condition", "none", "auto"}.contains(mode))
    return actionButton(sheet, taskText("claim"), submit);
  return hint("unsupported");
}

View chips(const SharedSheet& sheet) {
  const Json& params = sheet->params;
  const auto pill = [](const QString& label) {
    return text(label).font(12, 600).color(kAccent).padding(10, 5).round().background(Color(0x14FF4F00));
  };
  Views items;
  // The invitation bonus and the likes bonus exclude each other: with both present only
  // "invite_vip" is shown. The commission below is independent and can appear beside either. The
  // numbers given here stand in for values the task leaves out, such as 5 invitations.
  if (const Json& vip = field(params, "invite_vip"); vip.is_object()) {
    items.append(pill("🎁 " + taskText("vipShort", {{"n", wholeOf(vip, "min_invites", 5)},
                                                    {"min", wholeOf(vip, "min_days", 7)},
                                                    {"max", wholeOf(vip, "max_days", 90)}})));
  } else if (const Json& bonus = field(params, "bonus"); bonus.is_object()) {
    items.append(pill("🔥 " + taskText("bonusShort", {{"likes", wholeOf(bonus, "per_likes", 100)},
                                                      {"pts", wholeOf(bonus, "points")},
                                                      {"cap", wholeOf(bonus, "cap", 2000)}})));
  }
  if (const Json& commission = field(params, "commission"); commission.is_object()) {
    // The bar has a width but no height; stretching the row's children makes it as tall as the
    // text, and clipping fits it to the rounded corners.
    const View bar = View(new Element).width(3).background(kAccent);
    items.append(row(bar, text("💰 " + taskText("commShort", {{"rate", wholeOf(commission, "rate", 30)}}))
                              .font(12, 500)
                              .padding(8, 6)
                              .expand())
                     .align(Align::stretch)
                     .radius(8)
                     .clip()
                     .background(Color(0xFFF4F5F7, 0xFF23262D)));
  }
  return items.isEmpty() ? View() : wrap(items).spacing(8);
}

View tutorial(const SharedSheet& sheet) {
  const Json& steps = field(sheet->params, "tutorial");
  // A reply task already shows numbered steps in its action area, so the tutorial is left out
  // there.
  if (steps.is_null() || sheet->isReplyTask()) return {};
  Views lines{text(taskText("howto")).weight(700)};
  // A list becomes numbered lines, so ["Open", "Like"] gives "1. Open" and "2. Like"; any other
  // value is shown as one line.
  if (steps.is_array()) {
    int number = 0;
    for (const Json& step : steps) lines.append(text(QString("%1. %2").arg(++number).arg(toText(step))));
  } else {
    lines.append(text(toText(steps)));
  }
  return column(lines).spacing(6);
}

View header(const SharedSheet& sheet) {
  const Json& task = sheet->task;
  const View pointsPill = text(pointsLabel(task) + " " + taskText("points"))
                              .font(12, 700)
                              .color(kAccent)
                              .padding(8, 3)
                              .round()
                              .background(Color(0x14FF4F00));
  // The caption takes the space left beside the points pill, and the title column the space left
  // beside the icon.
  return row(iconBox(textOf(task, "icon"), 50),
             column(text(textOf(task, "title"), Type::titleLarge),
                    row(pointsPill, text(metaLine(task), Type::caption).expand())
                        .spacing(8)
                        .align(Align::center))
                 .spacing(6)
                 .expand())
      .spacing(12)
      .align(Align::center);
}

View taskSheet(const SharedSheet& sheet) {
  return dynamic([sheet] {
    // Read for its effect: the sheet is rebuilt when the language changes. Typed text, the picture
    // and `busy` live in the Sheet outside this function, so they survive the rebuild.
    AuthI18n::langNotifier().get();
    const QString description = textOf(sheet->task, "description");
    // A part with nothing to show is an empty view. For a full task a notice replaces the whole
    // action area, so nothing can be submitted from it.
    Views parts{header(sheet),
                description.isEmpty() ? View() : text(description),
                chips(sheet),
                tutorial(sheet),
                isFull(sheet->task) ? tintedBox(hint("periodFull")) : actionArea(sheet),
                text(sheet->message).font(12, 500).color(kAccent).visibleWhile([sheet] {
                  return !sheet->message.get().isEmpty();
                })};
    // The submissions were picked out when the sheet opened; one sent from this sheet does not
    // appear here.
    if (!sheet->own.isEmpty()) {
      parts.append(text(taskText("reviewProgress")).weight(700));
      for (const Json& submission : sheet->own) parts.append(submissionRow(submission));
    }
    return scrollView(column(parts).spacing(14).padding(20, 4, 20, 20));
  });
}

}  // namespace

Task<bool> showTaskSheet(Container& container, Json task, Json submissions) {
  const auto accepted =
      co_await container.get(overlaysProvider)
          .showSheet<bool>(
              [&](const Close<bool>& close) {
                // The Sheet needs `close`, which exists only once the overlay calls this builder.
                // Capturing by reference holds because this coroutine keeps its arguments while it
                // waits.
                return taskSheet(std::make_shared<Sheet>(container, task, submissions, close));
              },
              {.maxWidth = 640, .dragHandle = true});
  // Dismissal gives no value and counts as false. True does not prove an accepted submission,
  // because the tgRefresh button closes with true as well.
  co_return accepted.value_or(false);
}

}  // namespace vesk
