#include "features/nodes/widget/node_marks.h"

#include "features/nodes/model/node_titles.h"
#include "features/proxy/widget/delay_indicator.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kFreeTint{0xFF5B6B7A, 0xFFB0BEC9};
constexpr Color kSvipTint{0xFF7A3FD1, 0xFFCBB0FF};

QString latencyText(int delay) {
  if (isMeasuredDelay(delay)) return concat(QChar(0x200E), delay, " ms");  // Left to right in any language.
  if (delay == kTestingDelay) return serviceText("nsTestingDots");
  return delay == 0 ? "—" : serviceText("nsTimeout");
}

}  // namespace

View tierPill(const PlatformNode& node) {
  if (!node.inCatalogue) return {};
  if (node.tier == NodeTier::free) return pill(live("nsFreeBadge"), kFreeTint);
  return node.tier == NodeTier::svip ? pill("SVIP", kSvipTint) : pill("VIP");
}

View latencyLabel(Observable<int> delay) {
  return text(delay.map(latencyText)).font(13, 600).tabular().maxLines(1).color(delay.map(delayColor));
}

Observable<int> delayOf(Container& container, const PlatformNode& node) {
  return [&latencies = container.get(nodeLatenciesProvider), node] { return latencies.of(node); };
}

Observable<bool> isSelectedNode(Container& container, const PlatformNode& node) {
  return container.get(nodeChoiceProvider)
      .selectedPlatformNodeNotifier()
      .map([name = node.name](const auto& selected) { return selected && selected->name == name; });
}

Observable<bool> isAutomaticIn(Container& container, const QString& regionCc) {
  return [&choice = container.get(nodeChoiceProvider), regionCc] {
    return choice.autoSelectNodeNotifier().get() && choice.autoSelectRegionCcNotifier().get() == regionCc;
  };
}

QString choiceMode(const NodeChoice& choice) {
  if (!choice.autoSelectNodeNotifier().get()) return serviceText("nsSelectedShort");
  const QString cc = choice.autoSelectRegionCcNotifier().get();
  if (cc == kAllRegions) return serviceText("nsAutoShort");
  return serviceText("nsRegionAutoShort", {{"region", regionTitle(cc)}});
}

}  // namespace vesk
