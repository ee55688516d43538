#include "features/proxy/widget/delay_indicator.h"

#include "features/proxy/notifier/active_proxy_notifier.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kGreen{0xFF1E8E4E, 0xFF7BD88F};
constexpr Color kOrange{0xFFD96A00, 0xFFFFB04A};
constexpr Color kRed{0xFFD92D20, 0xFFFF6B6B};

Color onScale(int delay, int orangeFrom, int redFrom) {
  return delay < orangeFrom ? kGreen : delay < redFrom ? kOrange : kRed;
}

QString spokenDelay(int delay) {
  const auto& texts = t().pages.proxies.delay;
  if (isMeasuredDelay(delay)) return texts.result(delay);
  return delay < 1 ? texts.testing : texts.timeout;
}

QList<Span> writtenDelay(int delay) {
  if (delay >= kTimedOutDelay) return {{t().common.timeout, {.weight = 700}}};
  return {{toText(delay), {.weight = 700}}, {" ms"}};
}

}  // namespace

Color delayColor(int delay) {
  if (delay >= kTimedOutDelay) return colors::error;
  return delay < 1 ? colors::outline : onScale(delay, 300, 800);
}

Color tileDelayColor(int delay) {
  return onScale(delay, 800, 1500);
}

View activeProxyDelayIndicator(Container& container) {
  auto& active = container.get(activeProxyNotifierProvider);
  const Observable<int> delay =
      active.state().map([](const auto& state) { return state.valueOr({}).urlTestDelay; });
  return row(icon(icons::wifi, 20), shimmerSkeleton(48, 18).visibleWhile([delay] { return delay.get() < 1; }),
             richText(delay.map(writtenDelay)).leftToRight().visibleWhile([delay] {
               return delay.get() > 0;
             }))
      .spacing(8)
      .padding(12, 6)
      .radius(12)
      .alignSelf(Align::center)
      .color(delay.map(delayColor))
      .accessibleName(delay.map(spokenDelay))
      .named("active_proxy_delay")
      .onTap([&active] { active.urlTest(); })
      .visibleWhile(active.state().map(&AsyncValue<OutboundInfo>::hasValue));
}

}  // namespace vesk
