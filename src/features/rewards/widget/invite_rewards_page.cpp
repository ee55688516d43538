/*
 * Builds the invite page out of cards that all share one InviteScreen, which holds the loaded
 * figures, the custom code form and the loading flags. The views capture that shared pointer and
 * read it inside callbacks, so they show the current values rather than those at build time. Taps
 * read the same state when they happen and pass it on to copying, sharing or the poster dialog.
 * The page function creates the state, shows either a spinner or the content, and loads again when
 * the language changes.
 */
#include "features/rewards/widget/invite_rewards_page.h"

#include "core/haptic/haptic_service.h"
#include "core/localization/auth_i18n.h"
#include "features/checkout/model/money.h"
#include "features/rewards/widget/invite_cards.h"
#include "features/rewards/widget/invite_poster_dialog.h"
#include "features/rewards/widget/invite_screen.h"
#include "features/rewards/widget/invite_sharing.h"
#include "features/rewards/widget/reward_controls.h"

namespace vesk {
namespace {

using SharedScreen = std::shared_ptr<InviteScreen>;

const Color kBlue(0xFF3B7DED);

// Takes the key of the notice, not its wording, so the text is looked up in the language in use at
// the moment of the tap.
void copyTapped(Container& container, const QString& value, const QString& noticeKey) {
  container.get(hapticServiceProvider).lightImpact();
  copyWithToast(container, value, serviceText(noticeKey));
}

// Shows the code that the screen currently offers, with a dash standing in while it is empty. The
// badge and the line with the default code depend on the exclusive state and appear without the
// box being rebuilt.
View codeBox(const SharedScreen& screen) {
  const auto code = [screen] { return screen->displayedCode(); };
  const Observable<bool> exclusive = [screen] { return screen->exclusive(); };
  const View shown = text([code] { return code().isEmpty() ? "—" : code(); })
                         .font(26, 800)
                         .tabular()
                         .letterSpacing(2.2)
                         .leftToRight()
                         .named("inviteCode");
  // Names the account's own invite code while an exclusive one is displayed above. It needs both
  // conditions: without the second, the label would appear with an empty code in it.
  const View defaultLine =
      text([screen] { return serviceText("invDefaultCodeLabel", {{"code", screen->info.get().inviteCode}}); },
           Type::caption)
          .visibleWhile([screen] { return screen->exclusive() && !screen->info.get().inviteCode.isEmpty(); });
  return column(row(text(live("inviteYourCode"), Type::muted), text(live("invExclusiveBadge"))
                                                                   .font(11, 700)
                                                                   .color(kAccent)
                                                                   .padding(8, 2)
                                                                   .round()
                                                                   .background(kAccent.opacity(0.12))
                                                                   .visibleWhile(exclusive))
                    .spacing(8)
                    .align(Align::center),
                shown, defaultLine,
                row(icon(icons::contentCopy, 14), text(live("invCopyCode")).font(12, 600))
                    .spacing(4)
                    .color(kAccent)
                    .padding(10, 4)
                    .round()
                    .background(kAccent.opacity(0.12))
                    .hug())
      .spacing(6)
      .align(Align::center)
      .padding(14)
      .radius(14)
      .background(kAccent.opacity(0.06))
      .onTap([screen] {
        // The dash is only a placeholder: without this check, a tap before a code exists would
        // copy an empty string and still announce success. The whole box is the tap target; the
        // copy pill inside it has no handler of its own.
        if (!screen->displayedCode().isEmpty())
          copyTapped(screen->container, screen->displayedCode(), "inviteCodeCopied");
      })
      .named("invite-copy-code-box");
}

// The text is limited to one line, but a tap copies the full link from the screen's state, not
// what is visible.
View linkBar(const SharedScreen& screen) {
  return row(icon(icons::link, 18).color(kAccent),
             text([screen] { return screen->inviteLink(); })
                 .maxLines(1)
                 .leftToRight()
                 .expand()
                 .named("inviteLink"),
             text(live("copyInviteLink")).font(12, 600).color(kAccent))
      .spacing(8)
      .align(Align::center)
      .padding(12, 10)
      .radius(12)
      .border(colors::outlineVariant)
      .onTap([screen] { copyTapped(screen->container, screen->inviteLink(), "guideInviteCopied"); })
      .named("invite-copy-link-bar");
}

// Brings together the ways to pass the invitation on. The copy box, the copy button and the system
// share all use the screen's share text, so they offer the same message, while Telegram sharing
// starts from the displayed code alone.
View codeCard(const SharedScreen& screen) {
  Container& container = screen->container;
  const Text share = [screen] { return screen->shareText(); };
  // Both views expand within the row, so the buttons get the same width however long their
  // translated labels are.
  const auto equal = [](View a, View b) { return row(a.expand(), b.expand()).spacing(10); };
  return card(
      column(codeBox(screen), linkBar(screen), smartShareCopyBox(screen->scenario, screen->withLink, share),
             equal(filledButton(
                       live("invCopyTplBtn"),
                       [screen] { copyTapped(screen->container, screen->shareText(), "invShareCopied"); })
                       .background(kAccent)
                       .color(colors::white)
                       .named("invite-copy-tpl-btn"),
                   outlinedButton(live("invSystemShareBtn"),
                                  [screen] {
                                    // The task is owned by the overlays, not by the page's element
                                    // as the reload further down is, so it is not tied to the page
                                    // staying open. The inner callback captures the shared pointer
                                    // again to keep the state alive for it.
                                    spawn(&screen->container.get(overlaysProvider), [screen] {
                                      return shareInvite(screen->container, screen->shareText());
                                    });
                                  },
                                  {.icon = icons::share})
                       .named("invite-system-share-btn")),
             equal(outlinedButton(live("inviteTgBtn"),
                                  [screen] {
                                    spawn(&screen->container.get(overlaysProvider), [screen] {
                                      return shareToTelegram(screen->container, screen->displayedCode());
                                    });
                                  })
                       .named("invite-tg-share-btn"),
                   outlinedButton(live("invPosterBtn"),
                                  [&container, screen] {
                                    // The code and domains are read at the tap and taken by value,
                                    // so a reload while the dialog is open does not alter the
                                    // poster in it.
                                    showInvitePosterDialog(container, screen->displayedCode(),
                                                           screen->info.get().domain, screen->fallbackDomain);
                                  },
                                  {.icon = icons::qrCode2})
                       .named("invite-open-poster-btn")))
          .spacing(14));
}

// The highlight is read inside the colour callbacks, so the figure and the border change together
// as soon as it does. Left at its default, the tile keeps its plain colours. Expanding lets tiles
// in one row share its width.
View statTile(Icon symbol, Color tint, Text label, Text value, Observable<bool> highlight = false) {
  return column(center(icon(symbol, 15).color(tint)).size(28).round().background(tint.opacity(0.12)),
                text(std::move(value)).font(17, 800).tabular().maxLines(1).color([highlight] {
                  return highlight.get() ? kAccent : colors::onSurface;
                }),
                text(std::move(label))
                    .font(11.5, 400)
                    .maxLines(1)
                    .textAlign(Align::center)
                    .color(colors::onSurfaceVariant))
      .spacing(6)
      .align(Align::center)
      .padding(10)
      .radius(12)
      .border([highlight] { return highlight.get() ? kAccent.opacity(0.3) : colors::outlineVariant; })
      .expand();
}

View statsCard(const SharedScreen& screen) {
  // Turns a function of InviteInfo into a callback that reads the current info each time it runs.
  // Passing a value computed here instead would freeze the figure at what it was when the card was
  // built.
  const auto figure = [screen](auto read) { return [screen, read] { return read(screen->info.get()); }; };
  const auto dollars = [](double amount) { return "$" + fixedDecimals(amount, 2); };
  const Observable<bool> hasRevenue = [screen] { return screen->info.get().hasRevenue(); };
  // The line, the bar and the hint are hidden as one block when the info reports no revenue, so no
  // empty progress bar is left behind.
  const View revenue =
      column(text(figure([](const InviteInfo& info) {
               return serviceText("inviteRevLine",
                                  {{"cny", yuanAmount(info.revenueCny)}, {"days", info.revenueBonusDays}});
             })).font(12.5, 600),
             progressBar(figure([](const InviteInfo& info) { return info.revenueProgress(); }), 5)
                 .color(kSuccess),
             text(figure([](const InviteInfo& info) {
                    return serviceText("inviteRevNext", {{"gap", yuanAmount(info.revenueNextGapCny)},
                                                         {"step", info.revenueStepDays}});
                  }),
                  Type::caption))
          .spacing(8)
          .padding(12)
          .radius(12)
          .background(kSuccess.opacity(0.08))
          .visibleWhile(hasRevenue);
  // Hidden at zero, so that someone without paying friends does not see a count of 0 beside the
  // title.
  const View paidPill = text(figure([](const InviteInfo& info) {
                          return serviceText("invPaidFriendsCount", {{"n", info.paidCount}});
                        }))
                            .font(11.5, 600)
                            .color(kSuccess)
                            .padding(9, 3)
                            .round()
                            .background(kSuccess.opacity(0.12))
                            .visibleWhile([screen] { return screen->info.get().paidCount > 0; });
  return card(
      column(
          row(text(live("invMyStatsTitle")).weight(700).expand(), paidPill).align(Align::center),
          row(statTile(icons::people, kBlue, live("inviteSuccessCount"), figure([](const InviteInfo& info) {
                         return QString::number(info.invitedCount) + serviceText("invitePeople");
                       })),
              statTile(
                  icons::trendingUp, kSuccess, [] { return serviceTextOr("inviteTotalReward", "累计收益"); },
                  figure([dollars](const InviteInfo& info) { return dollars(info.totalEarnedUsdt); })),
              statTile(icons::accountBalanceWallet, kAccent, live("inviteAvailBalance"),
                       figure([dollars](const InviteInfo& info) { return dollars(info.balanceUsdt); }),
                       figure([](const InviteInfo& info) { return info.hasBalance(); })))
              .spacing(8)
              .align(Align::stretch),
          revenue,
          row(icon(icons::shield, 14).color(colors::onSurfaceVariant),
              text(live("inviteBalanceHint"), Type::caption).expand())
              .spacing(6)
              .align(Align::start))
          .spacing(12));
}

// Has two forms: a locked card with the progress towards five invitations, and the form for
// setting a code. Being dynamic, it swaps one for the other when eligibility changes, without the
// page being opened again.
View customCodeSection(const SharedScreen& screen) {
  return dynamic([screen] {
    if (!screen->eligible.get()) {
      const qint64 remaining = screen->remaining.get();
      // Derives the progress from what is left: 2 remaining gives 3 of 5 and a bar at 0.6. The
      // clamp covers odd counts, so 7 remaining shows 0 rather than -2, and a negative count shows
      // 5.
      const qint64 done = std::clamp<qint64>(5 - remaining, 0, 5);
      // Eligibility and the remaining count are separate values, so the count can be below 1 while
      // the section is still locked. The general wording then replaces a line that would ask for 0
      // more.
      const QString line = remaining < 1 ? serviceText("invite_need5")
                                         : serviceText("inviteUnlockProgress", {{"n", remaining}});
      return card(column(row(icon(icons::autoAwesome.outlined(), 18).color(colors::onSurfaceVariant),
                             text(serviceText("setCustomCode")).weight(700).expand(),
                             row(icon(icons::lock, 12), text(QString("%1 / 5").arg(done)).font(11.5, 600))
                                 .spacing(3)
                                 .padding(9, 3)
                                 .round()
                                 .background(colors::surfaceContainerHigh))
                             .spacing(8)
                             .align(Align::center),
                         text(line, Type::muted),
                         progressBar(static_cast<double>(done) / 5, 5).color(kAccent))
                      .spacing(10));
    }
    // Shared by the field's submit and the button, so both take the same path. As with sharing,
    // the overlays own the task.
    const Action submit = [screen] {
      spawn(&screen->container.get(overlaysProvider), [screen] { return screen->submitCustomCode(); });
    };
    // Disabled while a submission runs, so the text cannot be edited under it; the button shows
    // its loading state from the same flag.
    const View field =
        appTextField(screen->input, {.hint = live("customCodeHint"), .maxLength = 20, .onSubmit = submit})
            .disabledWhile(screen->submitting)
            .named("customCodeField")
            .expand();
    const View button = appButton([] { return serviceTextOr("setCustomCode", "设置"); }, submit,
                                  AppButtonVariant::secondary, {.loading = screen->submitting})
                            .named("setCustomCode");
    // Shows the custom code in force with its link. Hidden while there is none, which leaves just
    // the field and the button. The copy button takes the link, not the bare code.
    const View current =
        row(column(text([screen] { return screen->customCode.get(); })
                       .font(16, 800)
                       .letterSpacing(1)
                       .color(kAccent),
                   text([screen] { return screen->customLink(); }, Type::caption).leftToRight())
                .spacing(2)
                .expand(),
            iconButton(icons::contentCopy, live("copyInviteLink"),
                       [screen] {
                         copyWithToast(screen->container, screen->customLink(),
                                       serviceText("inviteCodeCopied"));
                       }))
            .align(Align::center)
            .padding(12)
            .radius(12)
            .background(kAccent.opacity(0.08))
            .visibleWhile([screen] { return !screen->customCode.get().isEmpty(); });
    return card(column(row(icon(icons::autoAwesome, 18).color(kAccent),
                           text(serviceText("setCustomCode")).weight(700).color(kAccent).expand(),
                           text(live("invUnlockedBadge"))
                               .font(11.5, 600)
                               .color(kSuccess)
                               .padding(9, 3)
                               .round()
                               .background(kSuccess.opacity(0.12)))
                           .spacing(8)
                           .align(Align::center),
                       row(field, button).spacing(8).align(Align::center),
                       inlineError(screen->error).named("customCodeError"), current)
                    .spacing(10));
  });
}

View content(const SharedScreen& screen) {
  Container& container = screen->container;
  // Rebuilds the whole column when the info changes. Some cards, such as the milestone track and
  // the recent invites, receive plain values instead of callbacks, so only a rebuild can bring
  // them up to date.
  const View body = dynamic([screen, &container] {
    // The result is dropped: the call is made for the read itself, which ties this body to the
    // language so that texts fetched directly during the build are fetched again.
    AuthI18n::t();
    // A copy, so the values handed to the cards below all come from the same load.
    const InviteInfo info = screen->info.get();
    return column(inviteHeroCard(), codeCard(screen), statsCard(screen),
                  milestoneTrackCard(info.qualifiedCount), customCodeSection(screen),
                  info.recentInvites.isEmpty() ? View() : recentInvitesCard(info.recentInvites),
                  howItWorksCard([&container] { showInviteRulesDialog(container); }))
        .spacing(14);
  });
  // A pull to refresh passes false, the same argument that the language reload passes once an
  // invite code is present.
  return scrollView(pageBody(body), {.onRefresh = [screen] { return screen->load(false); }});
}

}  // namespace

View inviteRewardsPage(const PageContext& context) {
  Container& container = context.container;
  // Shared ownership, because callbacks and running tasks hold on to the state and may outlast
  // this function and the page itself.
  const auto screen = std::make_shared<InviteScreen>(container);
  // Both views are in the stack from the start with opposite conditions, so one of them shows at a
  // time and the content is not built anew after each load.
  const View body = stack(center(spinner(32)).visibleWhile(screen->loading),
                          content(screen).visibleWhile(screen->loading.map(std::logical_not())));
  // A load ends with the page: what arrives after it has gone is not applied, the service's wording neither.
  body.element()->bind(AuthI18n::langNotifier(), [screen, owner = body.element()](const QString&) {
    // The argument is true only while no invite code has been loaded yet. With a code present it
    // is false, so a change of language is treated like a refresh of existing content. The body's
    // element is the owner that ends the task.
    spawn(owner, [screen] { return screen->load(screen->info.get().inviteCode.isEmpty()); });
  });
  const View rules = textButton(live("inviteRulesTitle"), [&container] { showInviteRulesDialog(container); },
                                {.icon = icons::helpOutline})
                         .named("invite-rules");
  return page({.title = live("inviteRewardsTitle"), .onBack = context.onBack, .actions = {rules}}, body);
}

}  // namespace vesk
