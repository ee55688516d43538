#include "features/home/widget/service_mode_switch.h"

#include "core/localization/auth_i18n.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kAccent = colors::accent;

}  // namespace

View desktopServiceModeSwitch(Container& container) {
  auto& option = container.get(ConfigOptions::serviceMode);
  const auto modeChip = [&option](ServiceMode mode, Icon symbol, const Text& label, const QString& key) {
    const Observable<bool> active = [&option, mode] { return option.get() == mode; };
    const View chip =
        row(icon(symbol, 14),
            text(label).fontSize(11.5).weight([active] { return active.get() ? 700 : 500; }))
            .spacing(4)
            .padding(10, 5)
            .round()
            .color([active] { return active.get() ? colors::white : colors::onSurfaceVariant; })
            .shadow([active] {
              return active.get() ? Shadow{kAccent.opacity(0.35), 10, 2} : Shadow{Color(), 0, 0};
            })
            .named(key)
            .checkedWhile(active, QAccessible::RadioButton)
            .onTap([&option, mode] {
              if (option.get() != mode) option.update(mode);
            });
    const Observable<double> on = animated(chip, active.map([](bool now) { return now ? 1.0 : 0.0; }), 160ms);
    return chip.background([on] { return kAccent.opacity(on.get()); });
  };
  return row(modeChip(
                 ServiceMode::systemProxy, icons::public_,
                 [] { return serviceTextOr("stSysProxyTitle", "System Proxy"); },
                 "desktop_mode_system_proxy"),
             modeChip(
                 ServiceMode::tun, icons::vpnLock, [] { return serviceTextOr("stTunShort", "TUN"); },
                 "desktop_mode_secondary"))
      .spacing(2)
      .padding(2)
      .round()
      .border(colors::outlineVariant)
      .hug()
      .alignSelf(Align::start);
}

}  // namespace vesk
