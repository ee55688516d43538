/*
 * Builds the small pieces shown around a connection: elapsed time with download and upload speed,
 * as a bar with a changing tip or as a single line, and a help link after a failure. Both forms of
 * the figures make their own Figures object, which follows the connection and the window's
 * visibility, and pass it to holding(), which keeps it alive as long as the view. The views are
 * built once; afterwards the texts change through the observables they read.
 */
#include "features/home/widget/connected_info.h"

#include "core/utils/formatters.h"
#include "features/auth/widget/form_controls.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/home/model/connect_rules.h"
#include "features/home/model/home_status.h"
#include "features/stats/stats_notifier.h"
#include "platform/host.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kGreen{0xFF43A047};

// Counts from the moment this view first saw the connection up. "Now" is set together with "since", so the
// elapsed time never starts below zero.
struct Elapsed {
  // Empty while there is no connection, in which case get() answers zero whatever "now" holds.
  State<std::optional<DateTime>> since;
  State<DateTime> now;

  // The lower bound matters when the clock is set back during a connection: since 12:00:10 and now
  // 12:00:05 would give minus five seconds, and gives zero instead.
  Duration get() const { return since.get() ? std::max(Duration(0), now.get() - *since.get()) : Duration(0); }
};

// What a view of connected figures follows; it lives as long as the view does.
struct Figures : Owner {
  Figures(Container& container, const Observable<bool>& connected)
      : clock(container.get(clockProvider)), ticks(this, clock) {
    const Observable<SystemInfo> stats = container.get(statsNotifierProvider).use(this);
    down = stats.map([](const SystemInfo& info) { return info.downlink; });
    up = stats.map([](const SystemInfo& info) { return info.uplink; });
    const Observable<WindowState> window = container.get(hostProvider).state();
    const Observable<std::pair<bool, bool>> shown = [connected, window] {
      return std::pair(connected.get(), window.get().onScreen());
    };
    // The listener takes care of later changes, while the call to follow() below applies the state
    // found at construction. That first read is untracked, so code that builds the view inside a
    // tracked block does not come to depend on it.
    shown.listen(this, [this](const auto& now) { follow(now.first, now.second); });
    const auto [isConnected, onScreen] = untracked([&] { return shown.get(); });
    follow(isConnected, onScreen);
  }

  // A hidden window needs no second hand: the count catches up when it is shown again.
  void follow(bool connected, bool onScreen) {
    // Stopping first means that no path leaves an old timer running; the last line starts it again
    // just for a connected window that is on screen.
    ticks.stop();
    if (!connected) {
      elapsed.since.set(std::nullopt);
      return;
    }
    // One reading serves both fields, so a new connection starts at exactly zero.
    const DateTime start = clock.now();
    elapsed.now.set(start);
    // An existing start is kept, because this also runs when the window is hidden or shown.
    // Connected at 10:00, hidden, and shown at 10:05, the count reads five minutes and does not
    // start over.
    if (!elapsed.since.get()) elapsed.since.set(start);
    if (onScreen) ticks.repeat(1s, [this] { elapsed.now.set(clock.now()); });
  }

  // Must stay declared before ticks: members are initialised in declaration order, and ticks is
  // constructed from this reference.
  Clock& clock;
  Timer ticks;
  Elapsed elapsed;
  Observable<qint64> down;
  Observable<qint64> up;
};

Observable<bool> connectedIn(Container& container) {
  return container.get(connectionNotifierProvider).state().map(isConnected);
}

std::shared_ptr<Figures> figuresFor(Container& container) {
  return std::make_shared<Figures>(container, connectedIn(container));
}

// The figures end with the view.
View holding(View view, std::shared_ptr<Figures> figures) {
  // The callback has an empty body on purpose. What counts is its capture, which holds the shared
  // pointer, and with it the timer and listeners, for the element.
  Lifetime(view.element()).onEnd([figures = std::move(figures)] {});
  return view;
}

View item(Icon symbol, Observable<Color> tint, Text value, int iconSide) {
  return row(icon(symbol, iconSide).color(std::move(tint)), text(std::move(value)).tabular().maxLines(1))
      .spacing(4)
      .fontSize(12)
      .color(colors::onSurfaceVariant);
}

Views items(const Figures& figures, int iconSide) {
  // The elapsed text captures this copy of the state handles and not the Figures reference, which
  // is valid just for the duration of the call.
  const Elapsed elapsed = figures.elapsed;
  return {item(
              icons::schedule, kGreen, [elapsed] { return formatElapsed(elapsed.get()); }, iconSide)
              .named("connected_elapsed"),
          item(icons::arrowDownward, colors::primary, figures.down.map(ByteFormatter::speed), iconSide)
              .named("connected_download"),
          item(icons::arrowUpward, kGreen, figures.up.map(ByteFormatter::speed), iconSide)
              .named("connected_upload")};
}

// A new tip fades in where the last one fades out. Two places take turns, and one that has faded out takes no
// room.
View crossFading(const Text& words, Duration duration) {
  // Tells which of the two places is showing. Each place compares it with its own isFirst, so a
  // single flip starts one fade in and one fade out.
  const State<bool> firstShows{true};
  const State<QString> first{untracked([&] { return words.get(); })};
  const State<QString> second;
  const View places = stack();
  const auto place = [&](const State<QString>& shown, bool isFirst) {
    const Observable<double> opacity =
        animated(places, [firstShows, isFirst] { return firstShows.get() == isFirst ? 1.0 : 0.0; }, duration);
    return text(shown).opacity(opacity).visibleWhile([opacity] { return opacity.get() > 0; });
  };
  // The places are added after the stack exists because their animations are bound to it.
  places.element()->add(place(first, true).element());
  places.element()->add(place(second, false).element());
  // The new words go into the hidden place, and then the flag flips. With the first place showing
  // A, a change to B writes B into the second and fades it in, while A stays readable as it fades
  // out. Flipping first would overwrite the words on screen.
  words.listen(places.element(), [firstShows, first, second](const QString& now) {
    (firstShows.get() ? second : first).set(now);
    firstShows.set(!firstShows.get());
  });
  return places;
}

// Crosses from one tip to the next just when the index for the elapsed time changes; an index
// other than 0 or 1 gives the third text.
QString tipText(Duration elapsed) {
  switch (connectedTipIndex(elapsed)) {
    case 0: return serviceText("cibMicro1");
    case 1: return serviceText("cibMicro2");
    default: return serviceText("cibMicro3");
  }
}

}  // namespace

View connectedInfoBar(Container& container) {
  const auto figures = figuresFor(container);
  const Elapsed elapsed = figures->elapsed;
  const View tip = crossFading([elapsed] { return tipText(elapsed.get()); }, 450ms)
                       .textAlign(Align::center)
                       .fontSize(11)
                       .lineHeight(1.4)
                       .color(colors::onSurfaceVariant.opacity(0.72));
  const View bar = column(row(items(*figures, 12)).spacing(18).justify(Justify::center), tip)
                       .spacing(9)
                       .padding(0, 6, 0, 0)
                       .named("connected_info_bar")
                       .visibleWhile(connectedIn(container));
  return holding(bar, figures);
}

View desktopConnectedStatsLine(Container& container) {
  const auto figures = figuresFor(container);
  // It keeps its own width, so that it starts where the texts above it start.
  const View line =
      wrap(items(*figures, 11)).spacing(12).justify(Justify::center).hug().named("connected_stats_line");
  return holding(line.visibleWhile(connectedIn(container)), figures);
}

View disconnectHelpLink(Container& container) {
  const Observable<bool> failed = container.get(connectionNotifierProvider).state().map(hasFailed);
  return textButton(live("cibSosLink"), webPageOpener(container, "/sos"))
      .font(12.5, 600)
      .color(colors::primary)
      .minHeight(0)
      .padding(12, 4)
      .margin(0, 8, 0, 0)
      .alignSelf(Align::center)
      .named("disconnect_help_link")
      .visibleWhile(failed);
}

}  // namespace vesk
