// Stands in for data/app.so for ./dev bench: it starts the real client as entry.cpp does, then drives it
// through one step of the bench, named by VESK_BENCH_MODE, and appends a line to the file named by
// VESK_BENCH_JOURNAL at each point the bench waits for.
//
//   signin     signs in as the demo account, then ends: "signed in"
//   idle       disconnected on the home page, counts the frames of the start, then those of 10 s:
//              "start frames N", "idle frames N"
//   connected  connects: "connected"; hides the window: "hidden"; then waits to be ended
//   connect    presses the connection button seven times, disconnecting in between: "connect MS" for
//              the press to the first frame that shows the connection up; then "done"
//   rounds     connects, hides and shows the window, visits every page and disconnects,
//              VESK_BENCH_ROUNDS times (1,000): "round N rss KIB threads N descriptors N" at the
//              tenth of them and at the last
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTcpServer>

#include "app/bootstrap.h"
#include "app/module/module.h"
#include "core/model/environment.h"
#include "event_counter.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/sign_in.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/profile/notifier/active_profile.h"
#include "features/shell/widget/navigation.h"
#include "kestrincore/core_interface.h"
#include "kestrincore/options/config_options.h"
#include "platform/host.h"
#include "sandbox/service/demo_data.h"

namespace vesk::bench {
namespace {

using std::chrono::seconds;

void note(const QString& line) {
  QFile journal(qEnvironmentVariable("VESK_BENCH_JOURNAL"));
  if (journal.open(QIODevice::Append)) journal.write(line.toUtf8() + '\n');
}

// Ports of its own, so that a client the developer runs beside it keeps its own.
void takeFreePorts(Container& container) {
  std::array<QTcpServer, 3> listeners;
  for (QTcpServer& listener : listeners) listener.listen(QHostAddress::LocalHost);
  container.overrideValue(coreLocationProvider, {.port = listeners[0].serverPort()});
  container.overrideValue(defaultPortsProvider,
                          {.mixed = listeners[1].serverPort(), .control = listeners[2].serverPort()});
}

Task<void> hasProfile(Container& container) {
  co_await container.get(activeProfileProvider).profile().until([](const auto& profile) {
    return profile.has_value();
  });
}

// As the sign-in gate does it, and on until the account's profile is in place.
Task<void> signIn(Container& container) {
  co_await lazyBootstrap(container);
  const ErrorText error =
      co_await container.get(signInProvider).login(sandbox::kDemoEmail, sandbox::kDemoPassword);
  if (error) {
    note("failed " + *error);
  } else {
    container.get(accountEventsProvider).notifyAccountChanged();
    container.get(userStatusEventsProvider).notifyRefresh();
    co_await hasProfile(container);
    note("signed in");
  }
  container.get(hostProvider).destroy();
}

// Once the first status is known, with the account's profile in place.
Task<void> settledStart(Container& container) {
  co_await lazyBootstrap(container);
  co_await hasProfile(container);
  co_await container.get(connectionNotifierProvider).serviceRunning();
  // What a start fetches and draws in its first seconds is the start's, not the idle page's.
  co_await container.get(clockProvider).delay(seconds(5));
}

void notePainted(const EventCounter& counter, const QString& span) {
  for (const QString& line : counter.painted()) note(span + " painted " + line);
  note(QString("%1 frames %2").arg(span).arg(counter.frames()));
}

Task<void> countIdleFrames(Container& container) {
  {
    // That the count sees the frames of the start shows that it would see those of the idle page.
    const EventCounter counter;
    co_await settledStart(container);
    notePainted(counter, "start");
  }
  const EventCounter counter;
  co_await container.get(clockProvider).delay(seconds(10));
  notePainted(counter, "idle");
  container.get(hostProvider).destroy();
}

Task<void> connectAndHide(Container& container) {
  co_await settledStart(container);
  ConnectionNotifier& connection = container.get(connectionNotifierProvider);
  co_await connection.retryConnection();
  co_await connection.state().until(
      [](const auto& status) { return status.valueOr({}).kind == ConnectionStatus::Kind::connected; });
  co_await container.get(clockProvider).delay(seconds(3));
  note("connected");
  container.get(hostProvider).hide();
  co_await container.get(clockProvider).delay(seconds(3));
  note("hidden");
  const EventCounter counter;
  co_await container.get(clockProvider).delay(seconds(20));
  for (const QString& line : counter.woken()) note("hidden woke " + line);
  notePainted(counter, "hidden");
}

Task<void> waitFor(ConnectionNotifier& connection, ConnectionStatus::Kind kind) {
  co_await connection.state().until([kind](const auto& status) { return status.valueOr({}).kind == kind; });
}

// Completes once a window has drawn a frame that began after this was called.
class NextFrame final : public QObject {
public:
  NextFrame() { QCoreApplication::instance()->installEventFilter(this); }
  Task<void> drawn() const { return m_drawn.task(); }

private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* const widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::UpdateRequest && widget && widget->isWindow() &&
        !std::exchange(m_seen, true)) {
      QCoreApplication::instance()->removeEventFilter(this);
      // It is drawn once the event loop is back.
      QTimer::singleShot(0, this, [this] { m_drawn.complete(); });
    }
    return false;
  }

  Completer<void> m_drawn;
  bool m_seen = false;
};

void click(const QString& name) {
  for (QWidget* const widget : QApplication::allWidgets()) {
    if (widget->objectName() != name || !widget->isVisible()) continue;
    QWidget* const target = widget->childAt(widget->rect().center()) ?: widget;
    const QPointF at = target->mapFrom(widget, QPointF(widget->rect().center()));
    const QPointF global = target->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, global, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
      QApplication::sendEvent(target, &event);
    }
    return;
  }
  throw StateError("No " + name + " on screen");
}

Task<void> timeConnects(Container& container) {
  co_await settledStart(container);
  ConnectionNotifier& connection = container.get(connectionNotifierProvider);
  for (int run = 0; run < 7; ++run) {
    const auto pressed = std::chrono::steady_clock::now();
    click("home_connection_button");
    co_await waitFor(connection, ConnectionStatus::Kind::connected);
    const NextFrame frame;
    co_await frame.drawn();
    const auto shown = std::chrono::steady_clock::now();
    note(QString("connect %1").arg(std::chrono::duration<double, std::milli>(shown - pressed).count()));
    co_await connection.toggleConnection();
    co_await waitFor(connection, ConnectionStatus::Kind::disconnected);
    co_await container.get(clockProvider).delay(seconds(1));
  }
  note("done");
  container.get(hostProvider).destroy();
}

QString usage(int round) {
  QFile status("/proc/self/status");
  status.open(QIODevice::ReadOnly);
  QMap<QString, QString> fields;
  for (const QString& line : QString::fromLatin1(status.readAll()).split('\n'))
    fields.insert(line.section(':', 0, 0), line.section(':', 1).simplified().section(' ', 0, 0));
  const qsizetype descriptors =
      QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
  return QString("round %1 rss %2 threads %3 descriptors %4")
      .arg(round)
      .arg(fields.value("VmRSS"), fields.value("Threads"))
      .arg(descriptors);
}

Task<void> goRound(Container& container) {
  ConnectionNotifier& connection = container.get(connectionNotifierProvider);
  Host& host = container.get(hostProvider);
  Clock& clock = container.get(clockProvider);
  co_await connection.retryConnection();
  co_await waitFor(connection, ConnectionStatus::Kind::connected);
  host.hide();
  host.show();
  host.focus();
  const auto profile = container.get(activeProfileProvider).profile().get();
  Navigation& navigation = container.get(navigationProvider);
  for (const Page page : enumValues<Page>()) {
    navigation.go(page,
                  page == Page::profileDetails ? RouteParameters{{"id", profile->id}} : RouteParameters());
    // Long enough for the page to be laid out and drawn.
    co_await clock.delay(std::chrono::milliseconds(5));
  }
  navigation.go(Page::home);
  co_await connection.toggleConnection();
  co_await waitFor(connection, ConnectionStatus::Kind::disconnected);
}

Task<void> goRounds(Container& container) {
  co_await settledStart(container);
  const int rounds = qEnvironmentVariableIntValue("VESK_BENCH_ROUNDS") ?: 1000;
  for (int round = 1; round <= rounds; ++round) {
    co_await goRound(container);
    if (round == rounds / 10 || round == rounds) note(usage(round));
  }
  container.get(hostProvider).destroy();
}

Task<void> start(Container& container) {
  container.overrideValue(environmentProvider, Environment::prod);
  takeFreePorts(container);
  const QString mode = qEnvironmentVariable("VESK_BENCH_MODE");
  if (mode == "signin") co_return co_await signIn(container);
  if (mode == "idle") co_return co_await countIdleFrames(container);
  if (mode == "connected") co_return co_await connectAndHide(container);
  if (mode == "rounds") co_return co_await goRounds(container);
  if (mode == "connect") co_return co_await timeConnects(container);
  note("no such mode: " + mode);
  container.get(hostProvider).destroy();
}

}  // namespace
}  // namespace vesk::bench

extern "C" Q_DECL_EXPORT const VeskModule* veskModuleEntry(const VeskHost* host) {
  return vesk::attachModule(*host, vesk::bench::start);
}
