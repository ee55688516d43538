/*
 * Shows the rewards with their costs and redeems one after the user confirms. A row's button
 * starts redeem(), which asks through confirmRedemption(), calls the service and closes the sheet
 * with true on success. One `busy` state is shared by the rows, so a redemption in progress
 * disables the other buttons too. The balance is the one passed in at opening, and a success
 * closes the sheet instead of updating it.
 */
#include "features/rewards/widget/reward_shop_sheet.h"

#include "core/localization/auth_i18n.h"
#include "features/rewards/data/task_service.h"
#include "features/rewards/model/task_rules.h"
#include "features/rewards/widget/reward_controls.h"

namespace vesk {
namespace {

Task<bool> confirmRedemption(Container& container, const Json& reward) {
  // The cost and title are copied out, so the question does not depend on `reward` when its text
  // is produced later.
  const Text question = [cost = wholeOf(reward, "cost_points"), title = textOf(reward, "title")] {
    return taskText("redeemConfirm", {{"cost", cost}, {"title", title}});
  };
  const auto sure =
      co_await container.get(overlaysProvider).showDialog<bool>([question](const Close<bool>& close) {
        return dialog({}, text(question),
                      {textButton([] { return taskText("cancel"); }, close.with(false)).named("cancelRedeem"),
                       filledButton([] { return taskText("confirm"); }, close.with(true))
                           .background(kAccent)
                           .color(colors::white)
                           .named("confirmRedeem")});
      });
  // A dialog dismissed without an answer gives no value, which counts as a refusal.
  co_return sure.value_or(false);
}

// The arguments are taken by value because the coroutine goes on after the tap that started it has
// returned.
Task<void> redeem(Container& container, Json reward, State<bool> busy, Close<bool> close) {
  if (!co_await confirmRedemption(container, reward)) co_return;
  // Set only after the confirmation, so cancelling the dialog leaves the buttons as they were.
  busy.set(true);
  const ServiceResult result =
      co_await container.get(taskServiceProvider).redeemReward(textOf(reward, "key"));
  busy.set(false);
  // If the sheet was closed during the request, there is nothing left to close and no toast is
  // shown.
  if (!close.isOpen()) co_return;
  if (!result) {
    // Only a detail that is a string is shown to the user; anything else gives way to the general
    // failure text.
    const QString detail = result.error().detail.is_string() ? result.error().message() : QString();
    toast(container, detail.isEmpty() ? taskText("redeemFail") : detail);
    co_return;
  }
  toast(container, taskText("redeemOk", {{"granted", textOf(*result, "granted")}}), true);
  close(true);
}

View rewardRow(Container& container, qint64 points, const Json& reward, const State<bool>& busy,
               const Close<bool>& close) {
  const qint64 cost = wholeOf(reward, "cost_points");
  // A cost equal to the balance is affordable: 100 points buy a reward of 100.
  const bool affordable = points >= cost;
  const View button =
      filledButton(taskText(affordable ? "redeem2" : "insufficient"),
                   [&container, reward, busy, close] {
                     // The work is bound to the sheet's lifetime rather than to the button, which
                     // a language change rebuilds.
                     spawn(close.lifetime(), [&container, reward, busy, close] {
                       return redeem(container, reward, busy, close);
                     });
                   })
          .background([busy, affordable] { return affordable && !busy.get() ? kAccent : Color(0xFFBDBDBD); })
          .color(colors::white)
          .disabledWhile([busy, affordable] { return !affordable || busy.get(); })
          .named("redeem_" + textOf(reward, "key"));
  return row(column(text(textOf(reward, "title")).weight(700),
                    text(QString::number(cost) + " " + taskText("points"), Type::caption))
                 .spacing(2)
                 .expand(),
             button)
      .spacing(12)
      .align(Align::center)
      .padding(0, 8);
}

View shopContent(Container& container, qint64 points, const QList<Json>& rewards, const State<bool>& busy,
                 const Close<bool>& close) {
  Views items{text(taskText("redeemTitle"), Type::titleLarge),
              row(text(taskText("currentPoints") + " ", Type::muted),
                  text(QString::number(points)).weight(800).color(kAccent))
                  .align(Align::center)};
  if (rewards.isEmpty()) items.append(text(taskText("noRewards"), Type::muted));
  for (const Json& reward : rewards) items.append(rewardRow(container, points, reward, busy, close));
  return column(items).spacing(12).padding(20, 8, 20, 20);
}

View shopSheet(Container& container, qint64 points, const QList<Json>& rewards, const Close<bool>& close) {
  // Created outside the dynamic part, so a rebuild during a redemption does not reset it and
  // enable the buttons again.
  const State<bool> busy{false};
  return scrollView(dynamic([&container, points, rewards, busy, close] {
    // The value is unused; reading it makes the content rebuild when the language changes, which
    // the rows need because their texts are fixed strings.
    AuthI18n::langNotifier().get();
    return shopContent(container, points, rewards, busy, close);
  }));
}

}  // namespace

Task<bool> showRewardShopSheet(Container& container, qint64 points, QList<Json> rewards) {
  const auto redeemed =
      co_await container.get(overlaysProvider)
          .showSheet<bool>(
              [&](const Close<bool>& close) { return shopSheet(container, points, rewards, close); },
              {.maxWidth = 100000, .dragHandle = true});
  // Dismissing the sheet without a redemption gives no value and is reported as false.
  co_return redeemed.value_or(false);
}

}  // namespace vesk
