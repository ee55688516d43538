#include "features/proxy/widget/proxy_tile.h"

#include "base/text.h"
#include "features/proxy/widget/delay_indicator.h"
#include "features/proxy/widget/ip_badges.h"
#include "ui/kit.h"
#include "ui/view/long_press.h"

namespace vesk {
namespace {

QList<Span> subtitleOf(const OutboundInfo& proxy) {
  if (!proxy.isGroup) return {{proxy.type}};
  return {{proxy.type}, {" (" + proxy.groupSelectedTagDisplay.trimmed() + ")", {.size = 12}}};
}

View figures(const Observable<OutboundInfo>& proxy) {
  const Observable<int> delay = proxy.map(&OutboundInfo::urlTestDelay);
  return column(text(delay.map([](int ms) { return ms < kTimedOutDelay ? toText(ms) : "×"; }), Type::label)
                    .tabular()
                    .color(delay.map(tileDelayColor))
                    .visibleWhile([delay] { return delay.get() != 0; }),
                text("⬩", Type::caption).visibleWhile([proxy] { return proxy.get().download > 0; }))
      .align(Align::end);
}

}  // namespace

View proxyTile(Observable<OutboundInfo> proxy, Observable<bool> selected, Action onTap, Action onShowInfo) {
  const Observable<IpInfo> exit = proxy.map(&OutboundInfo::ipinfo);
  const View tile = row(ipCountryFlag(exit.map(&IpInfo::countryCode), 40, exit.map(&IpInfo::org)),
                        column(text(proxy.map(&OutboundInfo::tagDisplay)).font(15, 500),
                               richText(proxy.map(subtitleOf)).style(Type::muted))
                            .maxLines(1)
                            .expand(),
                        figures(proxy))
                        .spacing(10)
                        .padding(10, 0, 14, 0)
                        .margin(4, 4)
                        .radius(14)
                        .background([selected] {
                          return selected.get() ? colors::primaryContainer : colors::surfaceContainerLow;
                        })
                        .checkedWhile(selected, QAccessible::RadioButton)
                        .onTap(std::move(onTap));
  return onLongPress(tile, std::move(onShowInfo));
}

}  // namespace vesk
