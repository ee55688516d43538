#include "features/nodes/widget/node_table.h"

#include "features/nodes/model/node_titles.h"
#include "features/nodes/widget/node_marks.h"
#include "features/proxy/widget/delay_indicator.h"
#include "features/proxy/widget/ip_badges.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr int kRateWidth = 64;
constexpr int kLatencyWidth = 92;
constexpr int kStatusWidth = 100;
constexpr int kMarkSide = 20;

struct Heading {
  QString cc;
  qsizetype count = 0;
  bool offersAutomatic = false;

  bool operator==(const Heading&) const = default;
};

using Line = std::variant<Heading, PlatformNode>;

QList<Line> linesOf(const PlatformNodes& nodes) {
  QList<Line> lines;
  for (const auto& [cc, members] : groupByRegion(nodes)) {
    lines.append(Heading{cc, members.size(), !cc.isEmpty() && isSelectable(members.first())});
    for (const PlatformNode& node : members) lines.append(node);
  }
  return lines;
}

View regionHeading(Container& container, const Heading& heading) {
  const QString cc = heading.cc;
  const Observable<bool> automatic = isAutomaticIn(container, cc);
  const View automaticChip =
      row(icon(icons::bolt, 15), text(live("nsAutoShort")).font(12, 600))
          .spacing(3)
          .padding(8, 0, 12, 0)
          .height(28)
          .round()
          .color([automatic] { return automatic.get() ? colors::onPrimary : colors::primary; })
          .background(
              [automatic] { return automatic.get() ? colors::primary : colors::primary.opacity(0.08); })
          .tooltip([cc] { return serviceText("nsRegionAutoDesc", {{"region", regionTitle(cc)}}); })
          .checkedWhile(automatic, QAccessible::RadioButton)
          .named("nodes_auto_" + cc)
          .onTap([&container, cc] { container.get(nodeChoiceProvider).chooseAutomatically(cc); })
          .visibleWhile(heading.offersAutomatic);
  return row(text([cc] { return regionTitle(cc); }).font(14, 700).maxLines(1),
             text(toText(heading.count), Type::caption), stretch(), automaticChip)
      .spacing(8)
      .padding(6, 12, 6, 2);
}

View statusLabel(const PlatformNode& node, const Observable<int>& delay) {
  const Observable<bool> online = [node, delay] { return node.online || isMeasuredDelay(delay.get()); };
  const bool pending = node.missing && !node.locked;
  const auto wording = [=] {
    if (!online.get()) return serviceText("nsStatusOffline");
    return pending ? serviceText("nsStatusPending") : serviceText("nsStatusOnline");
  };
  return row(dot([=] { return delayColor(online.get() && !pending ? 1 : 0); }, 7),
             text(wording, Type::muted).maxLines(1))
      .spacing(6);
}

View endMark(const PlatformNode& node, const Observable<bool>& selected) {
  if (node.locked) return icon(icons::lock.outlined(), 18).size(kMarkSide).color(colors::outline);
  return stack(icon(icons::checkCircle, kMarkSide).color(colors::primary).visibleWhile(selected))
      .size(kMarkSide);
}

View nodeLine(Container& container, const PlatformNode& node, bool wide, const NodeActions::Origin& origin) {
  const Observable<int> delay = delayOf(container, node);
  const Observable<bool> selected = isSelectedNode(container, node);
  const View title = text([node] { return nodeTitle(node); }).font(14, 600).maxLines(1);
  const View pills =
      row(tierPill(node), node.residential ? pill(live("nsResidentialShort"), colors::tertiary) : View())
          .spacing(6);
  const QString rate = QString::number(node.rate);

  Views cells{ipCountryFlag(node.cc, 36)};
  if (wide) {
    cells +=
        {row(title, pills).spacing(10).expand(), text("×" + rate, Type::muted).tabular().width(kRateWidth),
         latencyLabel(delay).width(kLatencyWidth), statusLabel(node, delay).width(kStatusWidth)};
  } else {
    const View details =
        row(pills, text(live("nsRateMeta", {{"rate", rate}}), Type::caption).maxLines(1)).spacing(8);
    const bool unavailable = !node.locked && node.missing;
    cells += {column(title, details).spacing(2).expand(),
              unavailable ? statusLabel(node, delay) : latencyLabel(delay)};
  }
  return row(cells, endMark(node, selected))
      .spacing(10)
      .padding(10, 0, 14, 0)
      .margin(0, 2)
      .radius(12)
      .opacity(isSelectable(node) ? 1 : 0.7)
      .background(
          [selected] { return selected.get() ? colors::accent.opacity(0.1) : colors::surfaceContainerLow; })
      .border([selected] { return selected.get() ? colors::primary : colors::transparent; }, 1.5)
      .checkedWhile(selected, QAccessible::RadioButton)
      .onTap([&container, node, origin] { container.get(nodeActionsProvider).tap(node, origin); });
}

View columnHeads() {
  return row(text(live("nsColDest")).expand(), text(live("nsColRate")).width(kRateWidth),
             text(live("nsColLatency")).width(kLatencyWidth), text(live("nsColStatus")).width(kStatusWidth))
      .style(Type::caption)
      .maxLines(1)
      .spacing(10)
      .padding(6, 4, 14 + kMarkSide + 10, 8);
}

}  // namespace

View nodeTable(Container& container, Observable<PlatformNodes> nodes, bool wide,
               const NodeActions::Origin& origin) {
  const auto heightOf = [wide](const Line& line) {
    return std::holds_alternative<Heading>(line) ? 48 : wide ? 52 : 64;
  };
  const View lines = lazyColumn(nodes.map(linesOf), heightOf, [&container, wide, origin](const Line& line) {
    if (const auto* heading = std::get_if<Heading>(&line)) return regionHeading(container, *heading);
    return nodeLine(container, std::get<PlatformNode>(line), wide, origin);
  });
  return wide ? column(columnHeads(), divider(), lines) : lines;
}

}  // namespace vesk
