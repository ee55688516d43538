/*
 * Builds the invitation page's cards from small private pieces such as headings, pills, tier
 * badges and rule items. The card functions take plain values and return finished views, so new
 * figures need a new card. Milestone figures come from kMilestones and nextMilestone, which keeps
 * the badges and the status pill in agreement. howItWorksCard merely runs the action it is given;
 * the dialog with the full rules is a function of its own.
 */
#include "features/rewards/widget/invite_cards.h"

#include "core/localization/auth_i18n.h"
#include "features/rewards/model/invite_rules.h"
#include "features/rewards/widget/reward_controls.h"

namespace vesk {
namespace {

const Color kMuted = colors::onSurfaceVariant;

View heading(Icon symbol, Text title, Color tint = kAccent) {
  return row(icon(symbol, 18).color(tint), text(std::move(title)).weight(700).expand())
      .spacing(8)
      .align(Align::center);
}

// The fill is the label's own colour at 12 percent, so one tint sets both.
View smallPill(Text label, Color tint, const QString& name = {}) {
  const View pill =
      text(std::move(label)).font(11.5, 600).color(tint).padding(9, 3).round().background([tint] {
        return tint.opacity(0.12);
      });
  return name.isEmpty() ? pill : pill.named(name);
}

View chip(Icon symbol, const QString& key) {
  return row(icon(symbol, 14).color(kAccent), text(live(key)).font(12, 500))
      .spacing(5)
      .align(Align::center)
      .padding(10, 5)
      .round()
      .background(Color(0xB3FFFFFF, 0x1AFFFFFF))
      .border(kAccent.opacity(0.2));
}

// Reached wins over next, and next over locked. With 7 qualified, the tier of 5 has the success
// colour and a check, 10 the accent and a star, and 20 is muted with a lock.
View tierBadge(const Milestone& milestone, qint64 qualified, bool isNext) {
  const bool reached = qualified >= milestone.target;
  const Color tint = reached ? kSuccess : isNext ? kAccent : kMuted;
  const Icon symbol = reached ? icons::checkCircle : isNext ? icons::stars : icons::lock;
  return column(row(icon(symbol, 14), text(live(milestone.labelKey)).font(11.5, 500).maxLines(1).expand())
                    .spacing(4)
                    .align(Align::center)
                    .color(tint),
                text(live("invTierRewardDays", {{"d", milestone.days}}))
                    .weight(700)
                    .color(reached || isNext ? tint : colors::onSurface))
      .spacing(4)
      .padding(10)
      .radius(12)
      .border(tint, reached || isNext ? 1.2 : 1.0)
      .expand();
}

View step(Icon symbol, const QString& title, const QString& description) {
  return column(center(icon(symbol, 15).color(kAccent)).size(28).round().background(kAccent.opacity(0.12)),
                text(live(title)).font(12.5, 700).textAlign(Align::center),
                text(live(description), Type::caption).textAlign(Align::center))
      .spacing(6)
      .align(Align::center)
      .expand();
}

// Aligned to the top so that the number stays beside the first line when a rule wraps.
View ruleItem(const QString& number, Text rule) {
  return row(center(text(number).font(11, 700).color(kAccent))
                 .size(20)
                 .round()
                 .background(kAccent.opacity(0.12)),
             text(std::move(rule)).expand())
      .spacing(10)
      .align(Align::start);
}

}  // namespace

View inviteHeroCard() {
  const View badges = wrap(row(icon(icons::cardGiftcard, 14), text(live("invDualRewards")).font(12, 700))
                               .spacing(4)
                               .color(kAccent)
                               .padding(10, 4)
                               .round()
                               .background(kAccent.opacity(0.12)),
                           smallPill(live("invVipPlusCash"), kSuccess))
                          .spacing(8);
  // The large rate and the smaller words are aligned at their lower ends, and the words can move
  // to a further line on a narrow card.
  const View headline = wrap(text(live("inviteRatePct")).font(44, 900).color(kAccent).tabular(),
                             text(live("inviteRateWord")).font(18, 800).color(kAccent),
                             text(live("inviteRewardsHeadline")).font(18, 800))
                            .spacing(8)
                            .align(Align::end);
  return column(badges, headline, text(live("invHeroDesc"), Type::muted),
                wrap(chip(icons::accountBalanceWallet, "inviteChipWithdraw"),
                     chip(icons::sell, "inviteChipOffset"), chip(icons::allInclusive, "inviteChipForever"))
                    .spacing(8))
      .spacing(12)
      .padding(18)
      .radius(18)
      .gradient(Gradient{{Color(0xFFFFF4EC, 0xFF2A1A12), Color(0xFFFFFAF5, 0xFF1C1714)}, {0, 0}, {1, 1}})
      .border(kAccent.opacity(0.35));
}

View milestoneTrackCard(qint64 qualified) {
  const std::optional<Milestone> next = nextMilestone(qualified);
  // Captured by value because the text can be evaluated after this function has returned. With 7
  // qualified the next tier is 10, so "n" is 3 and "d" is 30.
  const Text status = [qualified, next] {
    if (!next) return serviceText("invAllUnlocked");
    return serviceText("invNextMilestone", {{"n", next->target - qualified}, {"d", next->days}});
  };
  Views badges;
  for (const Milestone& milestone : kMilestones) {
    // `next` is empty once the last tier is reached, so it is tested before its target is read.
    // The targets differ, so at most one badge is marked.
    badges.append(tierBadge(milestone, qualified, next && next->target == milestone.target));
  }
  // The bar is measured against 20, the last target in kMilestones, and has to change along with
  // it. 7 qualified fill 0.35 of it, and more than 20 leave it full.
  return card(column(row(heading(icons::workspacePremium, live("invMilestoneTitle")).expand(),
                         smallPill(status, next ? kAccent : kSuccess, "milestoneStatus"))
                         .spacing(8)
                         .align(Align::center),
                     row(badges).spacing(8).align(Align::stretch),
                     progressBar(std::clamp(static_cast<double>(qualified) / 20, 0.0, 1.0), 6).color(kAccent))
                  .spacing(12));
}

View recentInvitesCard(const QList<Json>& invites) {
  Views rows{heading(icons::history, live("invRecentTitle"))};
  // Takes the first five in the order given; a shorter list is used whole.
  for (const Json& invite : invites.mid(0, 5)) {
    const Json& label = field(invite, "label");
    const Json& joined = field(invite, "joined_at");
    // Just the JSON value true counts as paid; a missing member, 1 or "true" shows as joined.
    const bool paid = field(invite, "paid") == Json(true);
    // The heading is already in the list, so the first invitation gets no divider above it.
    if (rows.size() > 1) rows.append(divider());
    // A null label becomes "User", and a null time puts an empty view where the date would be.
    rows.append(
        row(center(icon(icons::person, 16).color(kAccent)).size(30).round().background(kAccent.opacity(0.12)),
            column(text(label.is_null() ? "User" : toText(label)).weight(600),
                   joined.is_null() ? View() : text(formatCooldownDate(toText(joined)), Type::caption))
                .spacing(2)
                .expand(),
            smallPill(live(paid ? "invStatusPaid" : "invStatusJoined"), paid ? kSuccess : kMuted))
            .spacing(10)
            .align(Align::center));
  }
  return card(column(rows).spacing(10));
}

View howItWorksCard(Action showRules) {
  // Kept in a variable because the caption and its visibility read the same text: an empty hint
  // hides the caption.
  const Text hint = [] { return serviceText("inviteHint"); };
  return card(
      column(row(heading(icons::bolt, live("invHowItWorks")).expand(),
                 textButton([] { return serviceText("invFullRules") + " ›"; }, std::move(showRules))
                     .color(kAccent)
                     .named("invite-full-rules"))
                 .align(Align::center),
             row(step(icons::share, "invStep1Title", "invStep1Desc"),
                 step(icons::personAdd, "invStep2Title", "invStep2Desc"),
                 step(icons::paid, "invStep3Title", "invStep3Desc"))
                 .spacing(8)
                 .align(Align::start),
             text(hint, Type::caption).visibleWhile(hint.map([](const QString& h) { return !h.isEmpty(); })))
          .spacing(12));
}

// Suspends until the dialog closes. The value passed on closing is dropped, so the caller cannot
// tell how it was closed.
Task<void> showInviteRulesDialog(Container& container) {
  co_await container.get(overlaysProvider).showDialog<bool>([&](const Close<bool>& close) {
    const View title = row(center(icon(icons::cardGiftcard, 18).color(kAccent))
                               .size(32)
                               .radius(9)
                               .background(kAccent.opacity(0.12)),
                           text(live("inviteRulesTitle"), Type::titleLarge).expand())
                           .spacing(10)
                           .align(Align::center);
    // The example follows rule 2, and its indent of 30 is the 20 wide number plus the spacing of
    // 10 in ruleItem, so it lines up with the rule's text. Changing either there means changing it
    // here.
    const View rules = column(ruleItem("1", live("inviteRule1")), ruleItem("2", live("inviteRule2")),
                              text(live("inviteExample"), Type::muted).padding(30, 0, 0, 0),
                              ruleItem("3", live("inviteRule3")), ruleItem("4", live("inviteRule4")))
                           .spacing(12);
    // Just the rules scroll, so the title and the button stay in view when the text is long.
    return column(title, scrollView(rules),
                  filledButton(live("inviteGotIt"), close.with(true))
                      .background(kAccent)
                      .color(colors::white)
                      .fullWidth()
                      .named("inviteGotIt"))
        .spacing(16)
        .padding(20);
  });
}

}  // namespace vesk
