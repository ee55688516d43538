// Stands in for data/app.so for ./dev bench: it starts the real client as entry.cpp does, then drives it
// through one step of the bench, named by VESK_BENCH_MODE, and appends a line to the file named by
// VESK_BENCH_JOURNAL at each point the bench waits for.
//
//   signin     signs in as the demo account, then ends: "signed in"
//   idle       disconnected on the home page, counts the frames of the start, then those of 10 s:
//              "start frames N", "idle frames N"
//   connected  connects: "connected"; hides the window: "hidden"; then waits to be ended
//   connect    presses the connection button seven times, disconnecting in between: "connect MS whole
//              MS core MS" for the press to the first frame that shows the connection up, less the time
//              the core spent serving calls until the connection was up; then that whole, and the core's
//              part; then "done"
//   rounds     connects, hides and shows the window, visits every page and disconnects,
//              VESK_BENCH_ROUNDS times (1,000): "round N rss KIB threads N descriptors N" at the
//              tenth of them and at the last
//   nodes      loads the catalogue again, whatever the service now lists, and opens the nodes page:
//              "nodes N"; then jumps its list up and down: "scroll MS" for each jump to the frame
//              that shows it; then "done"
//   stall      downloads the release kStallRelease, then three times imports kImportedNodes nodes
//              as a pasted text, opens them in the profile's editor and verifies the installer:
//              "stall MS" for the longest the UI thread was kept from its events meanwhile; "done"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTcpServer>

#include "app/bootstrap.h"
#include "app/module/module.h"
#include "core/model/environment.h"
#include "core_time.h"
#include "event_counter.h"
#include "features/app_update/data/windows_update_service.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/sign_in.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/nodes/notifier/node_directory.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/add_profile_notifier.h"
#include "features/shell/widget/navigation.h"
#include "kestrincore/core_interface.h"
#include "kestrincore/options/config_options.h"
#include "platform/host.h"
#include "platform/installer_launcher.h"
#include "sandbox/service/demo_data.h"
#include "ui/layout/scroll_view.h"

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
    const CoreTime core(container);
    const auto pressed = std::chrono::steady_clock::now();
    click("home_connection_button");
    co_await waitFor(connection, ConnectionStatus::Kind::connected);
    const auto up = std::chrono::steady_clock::now();
    const NextFrame frame;
    co_await frame.drawn();
    const double whole =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressed).count();
    // What the core serves once the connection is up, as the groups it lists, is not what the frame waits
    // for. The status may come before the start's answer, whose time is journalled only with that answer.
    const double inCore = core.msBetween(pressed, up);
    note(QString("connect %1 whole %2 core %3").arg(whole - inCore).arg(whole).arg(inCore));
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

// Each jump moves the list by this much, to and fro within its first kScrollSpan pixels, so that a long
// list and a short one are scrolled over the same ground.
constexpr int kScrollStep = 150;
constexpr int kScrollSpan = 900;
constexpr int kScrollFrames = 60;

ScrollView& scrollViewAround(const QString& name) {
  for (QWidget* const widget : QApplication::allWidgets()) {
    if (widget->objectName() != name || !widget->isVisible()) continue;
    for (QWidget* around = widget; around; around = around->parentWidget()) {
      if (auto* const view = dynamic_cast<ScrollView*>(around)) return *view;
    }
  }
  throw StateError("No scroll view around " + name);
}

Task<void> timeScrolls(Container& container) {
  co_await settledStart(container);
  NodeDirectory& directory = container.get(nodeDirectoryProvider);
  co_await directory.load(Refresh::force);
  note(QString("nodes %1").arg(directory.platformNodesNotifier().get().size()));
  container.get(navigationProvider).go(Page::nodes);
  Clock& clock = container.get(clockProvider);
  co_await clock.delay(seconds(2));
  ScrollView& view = scrollViewAround("nodes_search");
  const int span = std::min(view.range(), kScrollSpan);
  if (span < kScrollStep) throw StateError(QString("The node list scrolls only %1 px").arg(view.range()));
  int direction = 1;
  // The first round is left out: it builds rows that the list keeps for the rest.
  for (int frame = -kScrollFrames / 3; frame < kScrollFrames; ++frame) {
    int target = view.offset() + direction * kScrollStep;
    if (target < 0 || target > span) {
      direction = -direction;
      target = view.offset() + direction * kScrollStep;
    }
    const auto jumped = std::chrono::steady_clock::now();
    const NextFrame drawn;
    view.jumpTo(target);
    co_await drawn.drawn();
    const auto shown = std::chrono::steady_clock::now();
    if (frame >= 0)
      note(QString("scroll %1").arg(std::chrono::duration<double, std::milli>(shown - jumped).count()));
    co_await clock.delay(std::chrono::milliseconds(20));
  }
  note("done");
  container.get(hostProvider).destroy();
}

// The release that ./dev bench publishes for the stall mode, and the nodes it imports.
constexpr char kStallRelease[] = "9.0.0";
constexpr int kImportedNodes = 5000;

// Declines the elevation prompt, so that a verified installer is never started.
struct DecliningLauncher final : InstallerLauncher {
  bool canInstall() const override { return true; }
  Task<InstallerStart> startInstaller(QString, QString) override {
    return readyTask(InstallerStart{InstallerStart::Outcome::refused});
  }
  bool startScript(const QString&, const QMap<QString, QString>&) override { return false; }
};

// The longest the UI thread went without serving a timer that asks to be served every millisecond.
class StallWatch final : public QObject {
public:
  StallWatch() {
    m_ticks.setTimerType(Qt::PreciseTimer);
    m_ticks.setInterval(1);
    connect(&m_ticks, &QTimer::timeout, this, [this] {
      const auto now = std::chrono::steady_clock::now();
      m_longest = std::max(m_longest, now - m_last);
      m_last = now;
    });
    m_ticks.start();
  }
  double longestMs() const { return std::chrono::duration<double, std::milli>(m_longest).count(); }
  // The longest since the last call, noted as "phase NAME MS", so that the journal shows which step held it.
  double notePhase(const QString& name) {
    const double longest = longestMs();
    note(QString("phase %1 %2").arg(name).arg(longest));
    m_longest = {};
    return longest;
  }

private:
  QTimer m_ticks;
  std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration m_longest{};
};

QString importedNodes() {
  QStringList links;
  for (int node = 0; node < kImportedNodes; ++node) {
    links.append(
        QString("vless://00000000-0000-4000-8000-%1@127.0.3.%2:%3?type=tcp&security=none#Imported%20%4")
            .arg(node, 12, 10, QChar('0'))
            .arg(node % 250 + 1)
            .arg(20000 + node)
            .arg(node));
  }
  return links.join('\n');
}

// Until one of the widgets of those names shows.
Task<void> waitForWidget(Clock& clock, const QStringList& names) {
  for (int tries = 0; tries < 1200; ++tries) {
    for (const QWidget* const widget : QApplication::allWidgets()) {
      if (names.contains(widget->objectName()) && widget->isVisible()) co_return;
    }
    co_await clock.delay(std::chrono::milliseconds(50));
  }
  throw StateError("None of " + names.join(", ") + " on screen");
}

// The longest stall of the three steps.
Task<double> importEditVerify(Container& container, StallWatch& watch) {
  Clock& clock = container.get(clockProvider);
  ProfileRepository& profiles = container.get(profileRepositoryProvider);
  QStringList known;
  for (const ProfileEntity& profile : co_await profiles.allOrNone()) known.append(profile.id);

  AddProfileNotifier& adding = container.get(addProfileNotifierProvider);
  co_await adding.addClipboard(importedNodes());
  if (const auto failure = adding.state().get().failure) throw StateError("The import failed");
  QString imported;
  for (const ProfileEntity& profile : co_await profiles.allOrNone()) {
    if (!known.contains(profile.id)) imported = profile.id;
  }
  if (imported.isEmpty()) throw StateError("The import added no profile");
  double longest = watch.notePhase("import");

  container.get(navigationProvider).go(Page::profileDetails, {{"id", imported}});
  // The editor of a configuration, or of a text that is none.
  co_await waitForWidget(clock, {"editorKind", "plainContent"});
  co_await clock.delay(seconds(1));
  container.get(navigationProvider).go(Page::home);
  longest = std::max(longest, watch.notePhase("editor"));

  const WindowsUpdateOutcome outcome =
      co_await container.get(windowsUpdateServiceProvider).downloadAndInstall(kStallRelease, {}, {});
  if (outcome != WindowsUpdateOutcome::cancelled) throw StateError("The installer was not verified");
  co_return std::max(longest, watch.notePhase("verify"));
}

Task<void> timeStalls(Container& container) {
  co_await settledStart(container);
  // The download is not what is timed: the verification of what is already there is.
  const WindowsUpdateOutcome outcome =
      co_await container.get(windowsUpdateServiceProvider).downloadAndInstall(kStallRelease, {}, {});
  if (outcome != WindowsUpdateOutcome::cancelled) throw StateError("The installer did not download");
  for (int run = 0; run < 3; ++run) {
    StallWatch watch;
    note(QString("stall %1").arg(co_await importEditVerify(container, watch)));
  }
  note("done");
  container.get(hostProvider).destroy();
}

Task<void> startMode(Container& container) {
  container.overrideValue(environmentProvider, Environment::prod);
  takeFreePorts(container);
  const QString mode = qEnvironmentVariable("VESK_BENCH_MODE");
  if (mode == "signin") co_return co_await signIn(container);
  if (mode == "idle") co_return co_await countIdleFrames(container);
  if (mode == "connected") co_return co_await connectAndHide(container);
  if (mode == "rounds") co_return co_await goRounds(container);
  if (mode == "connect") co_return co_await timeConnects(container);
  if (mode == "nodes") co_return co_await timeScrolls(container);
  if (mode == "stall") {
    container.override(installerLauncherProvider, std::make_shared<DecliningLauncher>());
    co_return co_await timeStalls(container);
  }
  note("no such mode: " + mode);
  container.get(hostProvider).destroy();
}

// A step that fails says why, where the bench looks, and ends the client.
Task<void> start(Container& container) {
  try {
    co_await startMode(container);
  } catch (const std::exception& error) {
    note(QString("failed ") + error.what());
    container.get(hostProvider).destroy();
  }
}

}  // namespace
}  // namespace vesk::bench

extern "C" Q_DECL_EXPORT const VeskModule* veskModuleEntry(const VeskHost* host) {
  return vesk::attachModule(*host, vesk::bench::start);
}
