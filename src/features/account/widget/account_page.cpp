/*
 * Builds the account page around one shared AccountPageModel, whose observables feed the cards,
 * tiles and buttons. User actions run as tasks bound to the model's lifetime: they open a sheet, a
 * dialog or a page, wait for its result and, where the account may have changed, reload the model,
 * which the views then follow. Parts that depend on the account's state are rebuilt in a `dynamic`
 * block or shown and hidden with `visibleWhile`. accountPage registers its listeners on the model
 * before it starts the first load.
 */
#include "features/account/widget/account_page.h"

#include "base/post.h"
#include "features/account/notifier/account_exit.h"
#include "features/account/widget/account_card.h"
#include "features/account/widget/account_dialogs.h"
#include "features/account/widget/preferences_card.h"
#include "features/auth/widget/auth_panel.h"
#include "features/auth/widget/recovery_sheets.h"
#include "features/shell/widget/navigation.h"
#include "ui/kit.h"

namespace vesk {
namespace {

using Model = std::shared_ptr<AccountPageModel>;

View section(Text title, View content) {
  return column(text(title).font(13, 700).color(colors::onSurfaceVariant).margin(4, 0, 0, 0), content)
      .spacing(8);
}

View toolCard(Icon symbol, Color tint, Text title, Text subtitle, Observable<int> count, Action open) {
  return column(row(iconTile(symbol, tint, 36), stretch(), badge(std::move(count))),
                text(title).font(14, 700).maxLines(1), text(subtitle, Type::caption).maxLines(1))
      .spacing(6)
      .padding(14)
      .radius(16)
      .border(colors::outlineVariant)
      .onTap(std::move(open))
      .expand();
}

View tools(Container& container, const Model& model) {
  Navigation& navigation = container.get(navigationProvider);
  // Makes the tap action for a page. Where the navigation lacks the page the action is empty,
  // though the card is still laid out. With `reloads` the model is loaded again after the awaited
  // push ends; support asks for this because its badge shows the model's unread tickets, which a
  // visit can change.
  const auto opener = [&navigation, model](Page page, bool reloads) -> Action {
    if (!navigation.has(page)) return {};
    return [&navigation, model, page, reloads] {
      spawn(model->lifetime(), [&navigation, model, page, reloads]() -> Task<void> {
        co_await navigation.push(page);
        if (reloads) co_await model->reload();
      });
    };
  };
  // A formula, so it follows the invitation as it loads. A missing invitation or field counts as
  // 0: an `invited_count` of 3 with `bonus_days` of 6 gives n=3 and d=6, while a count of 0 shows
  // the plain invitation text whatever the days say.
  const auto invited = [model] {
    const Json invitation = model->invitation().get().value_or(Json());
    const int count = int(looseField<double>(invitation, "invited_count").value_or(0));
    const int days = int(looseField<double>(invitation, "bonus_days").value_or(0));
    return count > 0 ? serviceText("pfInvitedStats", {{"n", count}, {"d", days}})
                     : serviceText("pfInviteSub");
  };
  const View invite = toolCard(
      icons::cardGiftcard, colors::accent,
      [] { return serviceTextOr("inviteRewardsTitle", serviceTextOr("inviteTitle", "邀请返利")); }, invited,
      0, opener(Page::invite, false));
  const View tasks = toolCard(
      icons::emojiEvents, Color(0xFF10B981), [] { return taskText("title"); }, live("pfTaskSub"), 0,
      opener(Page::taskWall, false));
  const View support =
      toolCard(icons::supportAgent, Color(0xFF3B82F6), live("pfOnlineSupport"), live("pfOnlineSupportSub"),
               model->unreadTickets(), opener(Page::support, true))
          .named("supportCard");
  const View devices =
      toolCard(
          icons::devices, Color(0xFF009688), [] { return serviceTextOr("dmTitle", "设备管理"); },
          live("pfDeviceManageSub"), 0, opener(Page::devices, false))
          .named("devicesCard");
  return column(row(invite, tasks).spacing(10), row(support, devices).spacing(10)).spacing(10);
}

// Hands the sheet the record's presence and the remembered email as they are when the task runs. A
// sheet closed without a sign-in or a binding leaves the model alone.
void switchAccount(Container& container, const Model& model) {
  spawn(model->lifetime(), [&container, model]() -> Task<void> {
    if (co_await showSwitchAccountSheet(container, model->record().get().has_value(),
                                        model->rememberedEmail().get())) {
      co_await model->reload(true);
    }
  });
}

View actionTile(Icon symbol, Color tint, Text title, Text subtitle, Action action) {
  return listTile({.leading = iconTile(symbol, tint, 34),
                   .title = std::move(title),
                   .subtitle = std::move(subtitle),
                   .trailing = chevron(),
                   .onTap = std::move(action)});
}

View more(Container& container, const Model& model) {
  Navigation& navigation = container.get(navigationProvider);
  const Observable<AccountSummary> summary = model->summary();
  return dynamic([&container, &navigation, model, summary] {
    const AccountSummary account = summary.get();
    const View tiles = column().spacing(0);
    bool first = true;
    // `std::exchange` returns true for the first tile alone, so each later one gets a divider
    // above it. This works whichever tile comes first, as settings may be left out. The references
    // are to locals of this build, so `add` must not be kept beyond it.
    const auto add = [&tiles, &first](const View& tile) {
      if (!std::exchange(first, false)) tiles.element()->add(divider().element());
      tiles.element()->add(tile.element());
    };
    if (navigation.has(Page::settings)) {
      add(actionTile(icons::tune, colors::accent, live("pfAdvNetTitle"), live("pfAdvNetSub"),
                     [&navigation] { navigation.push(Page::settings); }));
    }
    if (!account.hasEmail()) {
      add(actionTile(
          icons::login, colors::accent, live("pfSignInOrBind"),
          [model] {
            const QString remembered = model->rememberedEmail().get();
            return remembered.isEmpty() ? serviceText("pfRestoreOrBindSub")
                                        : serviceText("pfQuickSwitch", {{"email", remembered}});
          },
          [&container, model] { switchAccount(container, model); }));
      add(actionTile(
          icons::key, colors::onSurfaceVariant,
          [] { return serviceTextOr("recoveryProfileEntry", "用恢复码找回账号"); }, {},
          [&container, model] {
            spawn(model->lifetime(), [&container, model]() -> Task<void> {
              if (co_await showRecoveryClaimSheet(container)) co_await model->reload(true);
            });
          }));
    } else {
      // `account` is copied into the closures. The copy keeps up with the model because a new
      // summary builds a new tile.
      add(actionTile(
          icons::lock, colors::onSurfaceVariant,
          [account] {
            return account.hasPassword ? serviceText("changePassword")
                                       : serviceTextOr("setPassword", "设置登录密码");
          },
          {}, [&container, account] { showChangePasswordSheet(container, account.hasPassword); }));
    }
    add(actionTile(
            icons::deleteForever, colors::danger,
            [] { return serviceTextOr("deleteAccountEntry", "永久删除账号"); }, {},
            [&container] { showDeleteAccountDialog(container); })
            .named("deleteAccountEntry"));
    return tiles.radius(16).border(colors::outlineVariant).clip();
  });
}

View signOutStrip(Container& container, const Model& model) {
  const Action signOut = [&container, model] {
    spawn(model->lifetime(), [&container, model]() -> Task<void> {
      if (co_await confirmSignOut(container)) co_await model->signOut();
    });
  };
  const Observable<AccountSummary> summary = model->summary();
  // The two buttons test the same `hasEmail` in opposite senses, so one of them shows at a time:
  // signing out with an email, signing in without one.
  const View out = textButton([] { return serviceTextOr("logout", "退出登录"); }, signOut,
                              {.icon = icons::powerSettingsNew})
                       .color(colors::danger)
                       .fullWidth()
                       .named("signOut")
                       .visibleWhile([summary] { return summary.get().hasEmail(); });
  const View existing =
      textButton(live("pfSignInExisting"), [&container, model] { switchAccount(container, model); },
                 {.icon = icons::login})
          .color(colors::accent)
          .fullWidth()
          .named("signInExisting")
          .visibleWhile([summary] { return !summary.get().hasEmail(); });
  return column(out, existing);
}

View signInPanel(Container& container, const Model& model) {
  return dynamic([&container, model] {
    const AccountSummary account = model->summary().get();
    const bool expired = model->sessionExpired().get();
    // The panel must be open, and the account either without an email or with an expired session.
    // An expired account gets its own address filled in; one without an email gets the remembered
    // address.
    if (!model->panelOpen.get() || (account.hasEmail() && !expired)) return View();
    // The password is optional only with a record and a session that has not expired. Past the
    // test above, that means an account that exists but has no email yet.
    return card(authPanel(
        container, {.onDone = [model] { model->reload(true); },
                    .initialEmail = account.hasEmail() ? account.email : model->rememberedEmail().get(),
                    .passwordOptional = model->record().get() && !expired}));
  });
}

View header(const PageContext& context, const Model& model) {
  const Action refresh = [model] { spawn(model->lifetime(), [model] { return model->refresh(); }); };
  const View button =
      dynamic([model, refresh] {
        // The spinner takes the button's place, so no second refresh can be started from here
        // while one runs.
        if (model->refreshing().get()) return spinner(18).padding(11);
        return iconButton(icons::refresh, [] { return serviceTextOr("refreshNow", "刷新"); }, refresh);
      }).named("refreshAccount");
  // As a tab it is headed by the tab's name, once there is an account to show.
  const Text title = [tab = !context.onBack, loading = model->loading()] {
    return serviceText(tab && !loading.get() ? "navAccount" : "profileTitle");
  };
  return appBar({title, context.onBack, {button}});
}

}  // namespace

View accountPage(const PageContext& context) {
  Container& container = context.container;
  const auto model = std::make_shared<AccountPageModel>(container);
  // Captures the container and not the model: a listener held by the model would otherwise keep it
  // alive through its own shared pointer. The amount is shown without decimals, 50.0 as 50.
  model->packAutoBought.listen(model->lifetime(), [&container](double gb) {
    container.get(noticesProvider)
        .showSnackBar({serviceTextOr("packAutoBoughtToast", "流量已用完，已自动加购 {gb}GB",
                                     {{"gb", QString::number(gb, 'f', 0)}}),
                       6s});
  });
  // The sign-in gate replaces the frame, and no page of the account may stay above it.
  Navigation& navigation = container.get(navigationProvider);
  container.get(accountExitProvider).ended.listen(model->lifetime(), [&navigation] {
    // Handed to `post` instead of navigating in the listener itself. The closure captures the
    // navigation alone, so it needs nothing of the page or its model when it runs.
    post({}, [&navigation] { navigation.go(Page::home); });
  });
  // Started once both listeners are in place, so that an event raised during the load finds them.
  model->reload();
  // Built once, whatever the state of the load; its parts follow the model on their own. A code
  // applied in the invite block reloads the model, and the block hides when the summary says
  // `invited`.
  const View body =
      column(accountCard(container, model), signInPanel(container, model),
             section(live("pfPreferences"), preferencesSectionCard(container)),
             section(live("pfToolsRewards"), tools(container, model)),
             inlineApplyInvite(container, [model] { model->reload(); })
                 .padding(14)
                 .radius(16)
                 .border(colors::outlineVariant)
                 .visibleWhile([summary = model->summary()] { return !summary.get().invited; }),
             section(live("pfMoreSection"), more(container, model)), signOutStrip(container, model),
             text("Vesk · Windows")
                 .fontSize(11)
                 .color(colors::onSurfaceVariant.opacity(0.6))
                 .alignSelf(Align::center))
          .spacing(16);
  const Observable<bool> loading = model->loading();
  return column(header(context, model), center(spinner()).expand().visibleWhile(loading),
                pageBody(body, 680).expand().visibleWhile(loading.map(std::logical_not())))
      .named("accountPage");
}

}  // namespace vesk
