/*
 * Draws what is left of the plan: one combined card for the narrow page, and separate traffic and
 * validity cards for the wide one. The input and the current time are turned into traffic or
 * validity figures, and the texts, bars and colours are mapped from those, so a change in either
 * source updates them without rebuilding the cards. The small builders at the top give both forms
 * the same frame, bar and upgrade link.
 */
#include "features/home/widget/quota_cards.h"

#include "core/localization/auth_i18n.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kAccent = colors::accent;

// Paints the full-width track first and the filled part over it; the other way round the track
// would cover the fill.
View bar(Observable<double> fill, Observable<Color> tint) {
  return canvas([fill, tint](QPainter& painter, const QRectF& area) {
           painter.setPen(Qt::NoPen);
           painter.setBrush(colors::surfaceContainerHighest.opacity(0.65).resolve());
           painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
           // Limits the share to the track, so a figure outside the range cannot paint beyond it.
           // On a track 200 wide, 0.25 fills 50, and 1.3 fills 200.
           const double share = std::clamp(fill.get(), 0.0, 1.0);
           // At zero there is nothing to paint, and returning here avoids a rounded shape without
           // width.
           if (share <= 0) return;
           QRectF filled = area;
           filled.setWidth(area.width() * share);
           // The ends use half the track's height in both shapes, 3 for the height of 6, so the
           // fill's left end sits exactly on the track's.
           painter.setBrush(tint.get().resolve());
           painter.drawRoundedRect(filled, area.height() / 2, area.height() / 2);
         })
      .height(6);
}

// Knows two names: "svip" has its own, and any other tier, an empty one included, gets the VIP
// name. The text that uses it sits in a block that is hidden for unpaid accounts.
QString tierName(const QString& tier) {
  return serviceText(tier == "svip" ? "homeTierSvip" : "homeTierVip");
}

View cardFrame(View content) {
  return content.radius(16).background(colors::surface).border(colors::outlineVariant);
}

View upgradeLink(const Action& upgrade, double size) {
  return row(text(live("homeUpgradeOrRenew")).font(size, 700), icon(icons::chevronRight, 16))
      .spacing(2)
      .color(kAccent)
      .hug()
      .onTap(upgrade);
}

// The number and its unit are aligned at the bottom because their sizes differ. An empty unit is
// hidden, so values that are words can use the same builder.
View bigValue(Text value, Text unit, Observable<double> size) {
  return row(text(std::move(value)).tabular().weight(800).letterSpacing(-0.5).fontSize(std::move(size)),
             text(unit).font(13, 600).color(colors::onSurfaceVariant).visibleWhile(isFilled(unit)))
      .spacing(0)
      .align(Align::end)
      .maxLines(2);
}

// The return after the switch serves a value outside the enum and matches the neutral tone.
Color toneColor(ValidityTone tone) {
  switch (tone) {
    case ValidityTone::none: return colors::outlineVariant;
    case ValidityTone::ok: return Color(0xFF22C55E);
    case ValidityTone::ending: return Color(0xFFF59E0B);
    case ValidityTone::expired: return Color(0xFFEF4444);
  }
  return colors::outlineVariant;
}

View trafficCard(const Observable<TrafficFigures>& figures, const Observable<QuotaInput>& input,
                 const Observable<DateTime>& now) {
  // Controls the title, the amount and the bar together. For an unpaid account they disappear, and
  // the icon, the tag and the footer remain.
  const Observable<bool> paid = figures.map([](const TrafficFigures& all) { return all.paid; });
  const View tag = text(figures.map([](const TrafficFigures& all) { return all.tierTag; }))
                       .font(10.5, 800)
                       .color(kAccent)
                       .padding(6, 2)
                       .radius(6)
                       .background(kAccent.opacity(0.12));
  const View header =
      row(icon(icons::bolt, 15).color(kAccent),
          text(live("homeMonthlyTraffic")).font(12, 600).color(colors::onSurfaceVariant).visibleWhile(paid),
          stretch(), tag)
          .spacing(5);
  // An empty remaining amount stands for a plan without a limit, so value and unit must test the
  // same field. With "12" left of "60" they read "12" and " / 60 GB"; with nothing given, the
  // value is the unlimited text and the unit is empty.
  const Text value = [figures] {
    const TrafficFigures all = figures.get();
    return all.remaining.isEmpty() ? serviceTextOr("homeUnlimitedShort", "Unlimited") : all.remaining;
  };
  const Text unit = [figures] {
    const TrafficFigures all = figures.get();
    return all.remaining.isEmpty() ? QString() : " / " + all.total + " GB";
  };
  const Text footer = [figures, input, now] {
    // The unpaid case comes first, as an upgrade hint replaces any talk of a reset. Next comes the
    // number of days if it is known, and last a general text.
    if (!figures.get().paid) return serviceText("homeUpgradeUnlock60");
    const auto& usage = figures.get().usage;
    // Tests whether a day count is present, not whether it is above zero: a count of 0 still gives
    // the text with "0" put in for {days}. Both levels may be absent, so usage has to be checked
    // before its field is read.
    if (usage && usage->resetInDays)
      return serviceTextOr("trafficResetIn", "{days} days to reset")
          .replace("{days}", QString::number(*usage->resetInDays));
    return serviceTextOr("homeMonthlyReset", "");
  };
  return cardFrame(
             column(header,
                    column(bigValue(value, unit, 24.0),
                           bar(figures.map([](const TrafficFigures& all) { return all.fill; }), kAccent))
                        .spacing(8)
                        .visibleWhile(paid),
                    stretch(), text(footer).fontSize(11.5).color(colors::onSurfaceVariant))
                 .spacing(8)
                 .padding(16, 12))
      .named("desktop_quota_traffic_card");
}

// Shows the finished strings and the share from the validity figures as they are; the one thing
// decided here is how they look.
View validityCard(const Observable<ValidityFigures>& figures, const Action& upgrade) {
  const View upgradeButton = upgradeLink(upgrade, 11.5)
                                 .padding(8, 3)
                                 .round()
                                 .background(kAccent.opacity(0.10))
                                 .named("desktop_quota_upgrade_btn");
  const View header = row(icon(icons::calendarToday, 13).color(colors::onSurfaceVariant),
                          text([] { return serviceTextOr("homePlanValidity", "Plan Validity"); })
                              .font(12, 600)
                              .color(colors::onSurfaceVariant)
                              .expand(),
                          upgradeButton)
                          .spacing(6);
  const Text value = figures.map([](const ValidityFigures& all) { return all.value; });
  const Text unit = figures.map([](const ValidityFigures& all) { return all.unit; });
  // A value without a unit is set at 20 and one with a unit at 24, so the size changes in step
  // with the unit's visibility.
  const Observable<double> size =
      figures.map([](const ValidityFigures& all) { return all.unit.isEmpty() ? 20.0 : 24.0; });
  return cardFrame(column(header, bigValue(value, unit, size),
                          bar(figures.map([](const ValidityFigures& all) { return all.fill; }),
                              figures.map([](const ValidityFigures& all) { return toneColor(all.tone); })),
                          text(figures.map([](const ValidityFigures& all) { return all.footer; }))
                              .fontSize(11.5)
                              .color(colors::onSurfaceVariant)
                              .margin(0, 0, 64, 0))
                       .spacing(8)
                       .padding(16, 12))
      .named("desktop_quota_validity_card");
}

}  // namespace

View homeQuotaCard(Observable<QuotaInput> input, Observable<DateTime> now, Action upgrade) {
  // Computed again whenever the input or the time changes, with both read inside the function so
  // that both are followed.
  const Observable<TrafficFigures> figures = [input, now] { return trafficFigures(input.get(), now.get()); };
  const Observable<bool> paid = figures.map([](const TrafficFigures& all) { return all.paid; });
  const Text value = [figures, input] {
    const TrafficFigures all = figures.get();
    const QString tier = tierName(input.get().tier);
    // The same empty field marks an unlimited plan here, but the text is one sentence with the
    // tier in it. Otherwise the tier, the remaining amount and the total fill the named places of
    // the text.
    if (all.remaining.isEmpty()) return serviceText("homeQuotaUnlimited", {{"tier", tier}});
    return serviceText("homeQuotaLeftGb", {{"tier", tier}, {"rem", all.remaining}, {"q", all.total}});
  };
  const View header =
      row(text(live("homeMonthlyTraffic")).font(12, 600).color(colors::onSurfaceVariant).expand(),
          text(value).font(12, 700).maxLines(1))
          .spacing(8);
  const View footer = row(text([input, now] { return quotaFooterText(input.get(), now.get()); })
                              .fontSize(11.5)
                              .color(colors::onSurfaceVariant)
                              .maxLines(1)
                              .expand(),
                          upgradeLink(upgrade, 12).named("home_quota_upgrade"))
                          .spacing(8);
  // Header and bar are grouped so that one visibility covers them. An unpaid account sees a card
  // with just the footer line and the upgrade link, without a gap left above.
  return cardFrame(column(column(header, bar(figures.map([](const TrafficFigures& all) { return all.fill; }),
                                             kAccent))
                              .spacing(10)
                              .visibleWhile(paid),
                          footer)
                       .spacing(10)
                       .padding(14))
      .named("home_quota_card");
}

// Traffic and validity are derived separately from the same two sources, and each card gets its
// own. The traffic card also takes the raw input and the time.
View desktopQuotaCardsRow(Observable<QuotaInput> input, Observable<DateTime> now, Action upgrade) {
  const Observable<TrafficFigures> traffic = [input, now] { return trafficFigures(input.get(), now.get()); };
  const Observable<ValidityFigures> validity = [input, now] {
    return validityFigures(input.get(), now.get());
  };
  // Both cards expand equally and are stretched to one height, so they line up even when one has
  // more lines than the other.
  return row(trafficCard(traffic, input, now).expand(), validityCard(validity, upgrade).expand())
      .spacing(12)
      .align(Align::stretch);
}

}  // namespace vesk
