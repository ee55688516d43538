/*
 * Builds a table of what each tier offers and shows it in a sheet. The plans supply only the
 * monthly traffic figures; the other cells hold fixed or translated text. The data passes from
 * compared rows to lines of views, and from there to a table in one of two layouts, chosen by what
 * fits. The user's paid tier is worked out once, when the sheet opens, and marks the matching
 * heading.
 */
#include "features/checkout/widget/tier_comparison_sheet.h"

#include "features/checkout/model/plan_packages.h"
#include "features/checkout/widget/checkout_marks.h"

namespace vesk {
namespace {

// Shared by the SVIP heading and the SVIP cells, so that the column reads as one continuous band.
const Color svipTint = Color::byTheme(checkout::accent.opacity(0.08), checkout::accent.opacity(0.10));

// The label is a key that is looked up when the line is drawn, while the three tier texts are
// already resolved strings.
struct ComparedRow {
  const char* label;
  Icon symbol;
  QString free;
  QString vip;
  QString svip;
};

// The tier texts are resolved during this call, so a change of language shows only when the rows
// are built again. The order here is the order on screen.
QList<ComparedRow> comparedRows(const QList<Json>& plans) {
  const auto [vipGb, svipGb] = comparedMonthlyTraffic(plans);
  return {
      {"plCmpRowTraffic", icons::dataUsage, serviceText("cmpTrafFree"),
       serviceText("plCmpGbPerMo", {{"gb", vipGb}}), serviceText("plCmpGbPerMo", {{"gb", svipGb}})},
      {"plCmpRowSpeed", icons::speed, serviceText("plCmpSpeedFree"), "500 Mbps", "1000 Mbps"},
      {"plCmpRowNodes", icons::public_, serviceText("plCmpNodesFree"), serviceText("plCmpNodesVip"),
       serviceText("plCmpNodesSvip")},
      {"plCmpRowRouting", icons::altRoute, serviceText("plCmpRouteFree"), serviceText("plCmpRouteVip"),
       serviceText("plCmpRouteSvip")},
      {"plCmpRowStreaming", icons::tv, "—", "Netflix / GPT", serviceText("plCmpStreamSvip")},
      {"plCmpRowDevices", icons::devices, serviceText("plCmpDevFree"), serviceText("plCmpDevVip"),
       serviceText("plCmpDevSvip")},
      {"plCmpRowGuarantee", icons::shield, "—", serviceText("plCmpGuarVip"), serviceText("plCmpGuarSvip")},
  };
}

// An empty badge leaves the heading without a mark. SVIP gets the accent colours for its badge
// even when it is not the current tier.
View tierHeaderCell(const QString& title, std::optional<QString> badge, bool isSvip, bool isCurrent) {
  // The current tier's badge replaces the one passed in, so a user on SVIP sees the current mark
  // there and not the recommendation.
  if (isCurrent) badge = serviceText("plCmpCurrentBadge");
  const View mark =
      badge ? text(*badge, Type::caption)
                  .weight(700)
                  .padding(6, 2)
                  .background(isSvip || isCurrent ? checkout::accent : colors::surfaceContainerHighest)
                  .color(isSvip || isCurrent ? checkout::onAccent : colors::onSurface)
                  .round()
                  .alignSelf(Align::center)
            : View();
  return column(text(title)
                    .weight(700)
                    .maxLines(1)
                    .keepWhole()
                    .color(isSvip ? checkout::accentInk : colors::onSurface)
                    .alignSelf(Align::center),
                mark)
      .spacing(4)
      .padding(6, 10)
      .background(isSvip ? svipTint : colors::transparent)
      .named(isCurrent ? "currentTier" : QString());
}

// One line of the table: the benefit, and what each tier gives of it.
struct Line {
  // An empty view in the headings of the wrapped layout, where no column of benefits needs a
  // title.
  View feature;
  View free;
  View vip;
  View svip;
};

// Side by side, the headings have a cell over the benefits; else each benefit has a line above its three
// cells.
QList<Line> comparedLines(const QList<Json>& plans, const std::optional<QString>& active, bool sideBySide) {
  // The headings must stay the first entry, because tableOf takes index 0 as the heading and
  // starts the benefits at 1. The free tier is never marked as current, so a user without a paid
  // tier sees no current mark at all.
  QList<Line> lines{{
      sideBySide ? text(live("plCmpColFeature"), Type::caption).padding(10, 10) : View(),
      tierHeaderCell(serviceText("tierFree"), std::nullopt, false, false),
      tierHeaderCell(serviceText("plCmpColVip"), std::nullopt, false, active == "vip"),
      tierHeaderCell(serviceText("plCmpColSvip"), serviceText("plCmpBestBadge"), true, active == "svip"),
  }};
  const auto centred = [](const QString& words) {
    return text(words).textAlign(Align::center).padding(6, 10);
  };
  for (const ComparedRow& compared : comparedRows(plans)) {
    // The order follows the fields of Line: feature, free, vip, svip.
    lines.append(
        {row(icon(compared.symbol, 16).color(checkout::accentInk), text(live(compared.label)).expand())
             .spacing(6)
             .padding(10, 10),
         centred(compared.free).style(Type::caption), centred(compared.vip),
         centred(compared.svip).weight(700).background(svipTint)});
  }
  return lines;
}

View tableOf(const QList<Json>& plans, const std::optional<QString>& active, bool sideBySide) {
  const QList<Line> lines = comparedLines(plans, active, sideBySide);
  // Headings and benefits pass through the same function with the same shares, which keeps their
  // columns aligned. Side by side the shares are 12, 9, 11 and 13 of 45; wrapped, the three tiers
  // divide the whole width as 9, 11 and 13 of 33.
  const auto cells = [sideBySide](const Line& line) {
    return row(sideBySide ? line.feature.expand(12) : View(), line.free.expand(9), line.vip.expand(11),
               line.svip.expand(13))
        .align(Align::stretch);
  };
  Views views{cells(lines[0])};
  for (qsizetype index = 1; index < lines.size(); ++index) {
    const Line& line = lines[index];
    // Wrapped, a benefit on a line of its own is no row of the table's line-up.
    const Views parts{sideBySide ? View() : stack(line.feature), cells(line)};
    // Side by side the first part is empty and the check skips it. Wrapped, both parts of a
    // benefit get the same tint, so they read as one block. With seven benefits, those at index 2,
    // 4 and 6 are tinted.
    for (const View& part : parts) {
      // Every second row is tinted, starting with the second, to guide the eye along a line.
      if (part && index % 2 == 0) part.background(colors::onSurface.opacity(0.03));
    }
    views += parts;
    // A divider goes between benefits only: with indexes 1 to 7 there is one after each of 1 to 6,
    // and none below the last, where the table's border already closes it.
    if (index + 1 < lines.size()) views.append(divider());
  }
  return table(views);
}

View comparisonTable(const QList<Json>& plans, const std::optional<QString>& active) {
  // The order matters: the side-by-side table comes first, so the wrapped one is used only when
  // the other does not fit.
  return firstFitting({tableOf(plans, active, true), tableOf(plans, active, false)})
      .border(colors::outlineVariant)
      .radius(14)
      .clip();
}

View comparisonSheet(const QList<Json>& plans, const std::optional<QString>& active, const Close<>& close) {
  // The table sits in a dynamic view because its cells hold resolved text, which has to be built
  // again to follow a change; the title, subtitle and footnote are live by themselves.
  return scrollView(column(row(column(text(live("cmpTitle"), Type::titleLarge),
                                      text(live("plCmpSubtitle"), Type::muted))
                                   .expand(),
                               iconButton(icons::close, TR(common.close), [close] { close(); })
                                   .named("closeComparison"))
                               .align(Align::start),
                           dynamic([plans, active] { return comparisonTable(plans, active); }),
                           row(icon(icons::bolt, 18).color(checkout::accentInk),
                               text(live("plCmpFootnote"), Type::caption).expand())
                               .spacing(8)
                               .padding(12)
                               .background(checkout::accent.opacity(0.1))
                               .radius(12))
                        .spacing(16)
                        .padding(20, 4, 20, 24))
      .named("tierComparison");
}

}  // namespace

void showTierComparison(Container& container, QList<Json> plans, std::optional<Json> userInfo) {
  const std::optional<QString> active = activePaidTier(userInfo, container.get(clockProvider).now());
  // The builder holds copies of the plans and the tier, since this function returns while the
  // sheet is still open.
  container.get(overlaysProvider)
      .showSheet([plans, active](const Close<>& close) { return comparisonSheet(plans, active, close); },
                 {.maxWidth = 640, .dragHandle = true});
}

}  // namespace vesk
