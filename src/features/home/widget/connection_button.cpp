/*
 * Builds the connect control: a round button with a status pill, a headline and further lines
 * beside it. The connection state is reduced to one of three looks, and colours, texts and the
 * spinner are all derived from that look, so they change together. Taps on the ring or on the
 * texts go to one shared ConnectFlow, which also supplies the seconds counted while connecting and
 * reports messages through the snack bar. The view owns that flow and releases it when its element
 * ends.
 */
#include "features/home/widget/connection_button.h"

#include "features/connection/notifier/connection_notifier.h"
#include "features/home/model/home_status.h"
#include "features/home/widget/connect_flow.h"
#include "features/proxy/notifier/active_proxy_notifier.h"
#include "kestrincore/options/config_options.h"
#include "ui/kit.h"

namespace vesk {
namespace {

using Status = AsyncValue<ConnectionStatus>;

// A failed or still unknown state has no look of its own; it is drawn as idle unless isBusy()
// claims it.
enum class Look { connected, busy, idle };

// Connected is tested first, so it wins if a status should satisfy both tests.
Look lookOf(const Status& status) {
  if (isConnected(status)) return Look::connected;
  return isBusy(status) ? Look::busy : Look::idle;
}

// The constants below fill these fields by position, so a new or moved field has to be matched in
// both of them.
struct Sizes {
  int ring, disc, power, gapToTexts, gapToHeadline;
  double headline;
  int subtitleLines, sides;
};

constexpr Sizes kFull{112, 86, 38, 16, 8, 22, 4, 6};
constexpr Sizes kCompact{102, 78, 34, 14, 6, 20, 2, 2};

constexpr Color kConnectedGreen{0xFF22C55E};
constexpr Color kConnectedText{0xFF16A34A};

// The error is checked before the value, so a failure is announced even if the status still
// carries an earlier value. With neither, the accessible name is empty.
QString spokenStatus(const Status& status) {
  if (status.hasError()) return serviceTextOr("connFailed", "连接失败，点击重试");
  return status.hasValue() ? status.value().present(t()) : QString();
}

// Ink, fill, dot and label each read the look for themselves, so the pill is built once and
// recoloured in place. The returns after the switches serve a value outside the enum; a new look
// needs a case in all four.
View statusPill(const Observable<Look>& look) {
  const auto ink = [look] {
    switch (look.get()) {
      case Look::connected: return kConnectedText;
      case Look::busy: return colors::onSurfaceVariant;
      case Look::idle: return colors::primary;
    }
    return colors::primary;
  };
  const auto fill = [look] {
    switch (look.get()) {
      case Look::connected: return kConnectedGreen.opacity(0.14);
      case Look::busy: return colors::surfaceContainerHighest.opacity(0.75);
      case Look::idle: return colors::primary.opacity(0.14);
    }
    return colors::primary;
  };
  const auto dotFill = [look] {
    switch (look.get()) {
      case Look::connected: return kConnectedGreen;
      case Look::busy: return colors::onSurfaceVariant.opacity(0.55);
      case Look::idle: return colors::primary;
    }
    return colors::primary;
  };
  const Text label = [look] {
    switch (look.get()) {
      case Look::connected: return serviceText("vpnConnected");
      case Look::busy: return serviceText("vpnConnecting");
      case Look::idle: return serviceText("vpnDisconnected");
    }
    return QString();
  };
  return row(dot(dotFill, 6), text(label).font(11.5, 700).maxLines(1).color(ink))
      .spacing(6)
      .padding(10, 4)
      .round()
      .background(fill)
      .hug()
      .named("home_status_pill");
}

// Draws two nested circles, the disc inside the wider ring. The power symbol and the spinner share
// the middle of the disc and exactly one of them is visible, depending on whether the look is
// busy.
View ring(const Observable<Look>& look, const Sizes& sizes) {
  const Observable<bool> connected = look.map([](Look now) { return now == Look::connected; });
  const Observable<bool> busy = look.map([](Look now) { return now == Look::busy; });
  const View power = icon(icons::powerSettingsNew, sizes.power).color([connected] {
    return connected.get() ? colors::white : colors::primary;
  });
  const View disc =
      center(
          stack(power.visibleWhile(busy.map(std::logical_not())), center(spinner(28, 3)).visibleWhile(busy)))
          .size(sizes.disc)
          .round()
          .background([connected] { return connected.get() ? Color() : colors::surface; })
          .gradient([connected] {
            return connected.get() ? Gradient{{colors::primary, Color(0xFFFF6A2C)}} : Gradient{};
          })
          .border([connected] { return connected.get() ? Color() : colors::outlineVariant; })
          .shadow([connected] {
            return connected.get() ? Shadow{colors::primary.opacity(0.35), 18, 6}
                                   : Shadow{colors::black.opacity(0.08), 8, 2};
          });
  return center(disc)
      .size(sizes.ring)
      .round()
      .background([connected] {
        return connected.get() ? colors::primary.opacity(0.12)
                               : colors::surfaceContainerHighest.opacity(0.45);
      })
      .border(
          [connected] { return connected.get() ? colors::primary.opacity(0.30) : colors::outlineVariant; });
}

View subtitleText(const Text& subtitle, const Sizes& sizes) {
  return text(subtitle).fontSize(12).maxLines(sizes.subtitleLines).color(colors::onSurfaceVariant);
}

// Without a mode label: the stats line while connected if there is one, else the subtitle.
View belowHeadline(const ConnectionButtonExtras& extras, const Text& subtitle,
                   const Observable<bool>& connected, const Sizes& sizes) {
  // Whether a stats line exists is settled once, at build time, and captured as a plain flag; just
  // the connection is followed afterwards.
  const Observable<bool> showsStats = [connected, has = bool(extras.statsLine)] {
    return has && connected.get();
  };
  // With a mode label the subtitle is left out altogether, connected or not. An absent stats line
  // is passed on as an empty View.
  if (extras.modeLabel)
    return column(extras.modeLabel, extras.statsLine ? extras.statsLine.visibleWhile(showsStats) : View())
        .spacing(4);
  // The two visibilities are opposites, so one line is showing at a time. Without a stats line
  // showsStats stays false and the subtitle remains even while connected.
  return column(extras.statsLine ? extras.statsLine.visibleWhile(showsStats) : View(),
                subtitleText(subtitle, sizes).visibleWhile(showsStats.map(std::logical_not())));
}

}  // namespace

View connectionButton(Container& container, ConnectionButtonExtras extras) {
  // Both choices are constants of this file, so the reference stays valid for as long as it is
  // needed.
  const Sizes& sizes = extras.compact ? kCompact : kFull;
  const Observable<Status> status = container.get(connectionNotifierProvider).state();
  const Observable<Look> look = status.map(lookOf);
  const Observable<bool> connected = status.map(isConnected);
  auto& enableWarp = container.get(ConfigOptions::enableWarp);
  auto& detour = container.get(ConfigOptions::warpDetourMode);
  // Falls back to a default-built proxy when the state holds no value, so the subtitle below can
  // read a delay at any time.
  const Observable<int> activeDelay =
      container.get(activeProxyNotifierProvider).state().map([](const auto& state) {
        return state.valueOr({}).urlTestDelay;
      });
  // A floating message first removes the snack bar on screen and so takes its place; others are
  // handed over without touching it.
  const auto flow = std::make_shared<ConnectFlow>(
      container, Lifetime(), [&container](QString message, Duration duration, bool floating) {
        Notices& notices = container.get(noticesProvider);
        if (floating) notices.hideCurrentSnackBar();
        notices.showSnackBar({std::move(message), duration});
      });

  const Observable<int> seconds = flow->connectingSeconds();
  // The seconds are read in the busy case alone, as they have no part in the other two headlines.
  const Text headline = [look, seconds] {
    switch (look.get()) {
      case Look::connected: return serviceText("networkEncrypted");
      case Look::busy: return connectingPhaseText(seconds.get());
      case Look::idle: return serviceText("tapConnect");
    }
    return QString();
  };
  // The two options are captured by reference, so the container they come from must outlive this
  // view.
  const Text subtitle = [&enableWarp, &detour, look, activeDelay] {
    switch (look.get()) {
      case Look::connected:
        // The "secure" wording needs all three: the option switched on, the warpOverProxy mode,
        // and a delay that counts as measured. If one of them is missing, the ordinary connected
        // text is used.
        if (enableWarp.get() && detour.get() == WarpDetourMode::warpOverProxy &&
            isMeasuredDelay(activeDelay.get()))
          return t().connection.secure;
        return serviceText("cbSubConnected");
      case Look::busy: return serviceText("cbSubConnecting");
      case Look::idle: return serviceText("cbSubIdle");
    }
    return QString();
  };

  const View texts =
      column(statusPill(look), gap(sizes.gapToHeadline),
             text(headline).font(sizes.headline, 800).maxLines(1).named("home_connection_headline"), gap(4),
             belowHeadline(extras, subtitle, connected, sizes),
             extras.serviceModeSwitch ? column(gap(10), extras.serviceModeSwitch) : View())
          .expand();
  // The action holds the flow weakly, so the views that store it do not prolong the flow's life. A
  // tap that arrives after the flow has gone does nothing.
  const Action tap = [flow = std::weak_ptr(flow)] {
    if (const auto alive = flow.lock()) alive->tap();
  };
  const View ringView =
      ring(look, sizes).onTap(tap).accessibleName(status.map(spokenStatus)).named("home_connection_button");
  const View button = row(ringView, texts.onTap(tap)).spacing(sizes.gapToTexts).padding(sizes.sides, 0);
  // This capture is the strong reference that keeps the flow alive for the view. Without it the
  // flow would be destroyed when this function returns, and taps would have no effect.
  Lifetime(button.element()).onEnd([flow] {});
  return button;
}

}  // namespace vesk
