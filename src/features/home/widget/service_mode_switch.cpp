#include "features/home/widget/service_mode_switch.h"

#include "core/localization/auth_i18n.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kAccent = colors::accent;
constexpr int kLabelPixels = 12;    // What a label of 11.5 comes to.
constexpr int kSmallestLabel = 10;  // Below it the labels are hard to read; the row makes room for this much.

QStringList labels() {
  return {serviceTextOr("stSysProxyTitle", "System Proxy"), serviceTextOr("stTunShort", "TUN")};
}

// The sizes of its parts, all smaller by one share where the room is short.
struct Scale {
  double share = 1;
  int of(int pixels) const { return qRound(pixels * share); }
};

// As wide as the switch is at this size of its labels, each label in its heavier weight.
int switchWidth(const QStringList& labels, int labelPixels) {
  const Scale scale{double(labelPixels) / kLabelPixels};
  const QFontMetricsF metrics(TextStyle{.size = double(labelPixels), .weight = 700}.font());
  int width = 2 * 2 + 2;  // The tray's padding and the gap between the chips.
  for (const QString& label : labels)
    width += 2 * scale.of(10) + scale.of(14) + scale.of(4) + qCeil(metrics.horizontalAdvance(label)) + 1;
  return width;
}

View modeSwitch(PreferencesNotifier<ServiceMode>& option, const QStringList& labels, int labelPixels) {
  const Scale scale{double(labelPixels) / kLabelPixels};
  const double fontSize = labelPixels == kLabelPixels ? 11.5 : labelPixels;
  const auto modeChip = [&option, scale, fontSize](ServiceMode mode, Icon symbol, const QString& label,
                                                   const QString& key) {
    const Observable<bool> active = [&option, mode] { return option.get() == mode; };
    const View chip =
        row(icon(symbol, scale.of(14)),
            text(label).fontSize(fontSize).weight([active] { return active.get() ? 700 : 500; }).maxLines(1))
            .spacing(scale.of(4))
            .padding(scale.of(10), scale.of(5))
            .round()
            .named(key)
            .checkedWhile(active, QAccessible::RadioButton)
            .onTap([&option, mode] {
              if (option.get() != mode) option.update(mode);
            });
    // The fill, its glow and the ink move together from one look to the other.
    const Observable<double> on = animated(chip, active.map([](bool now) { return now ? 1.0 : 0.0; }), 160ms);
    return chip.background([on] { return kAccent.opacity(on.get()); })
        .shadow([on] { return Shadow{kAccent.opacity(0.35 * on.get()), 10, 2}; })
        .color([on] { return colors::onSurfaceVariant.mixed(colors::white, on.get()); });
  };
  return row(modeChip(ServiceMode::systemProxy, icons::public_, labels[0], "desktop_mode_system_proxy"),
             modeChip(ServiceMode::tun, icons::vpnLock, labels[1], "desktop_mode_secondary"))
      .spacing(2)
      .padding(2)
      .round()
      .border(colors::outlineVariant)
      .at(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

View desktopServiceModeSwitch(Container& container) {
  auto& option = container.get(ConfigOptions::serviceMode);
  // Smaller as a whole where the room is short of it, as a picture would be, so that no label breaks.
  return byWidth([&option](int room) {
           const QStringList now = labels();
           int labelPixels = kLabelPixels;
           while (labelPixels > kSmallestLabel && switchWidth(now, labelPixels) > room) --labelPixels;
           return modeSwitch(option, now, labelPixels);
         })
      .minWidth([] { return switchWidth(labels(), kSmallestLabel); });
}

}  // namespace vesk
