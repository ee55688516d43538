// Stands in for the client as data/app.so, so that the host is tested with a module that does as it is told.
// VESK_PROBE_START lists the first commands, a link "probe:COMMAND" gives one more; VESK_PROBE_JOURNAL
// names the file that gets a line for everything the module notices. "client" as the first commands runs
// the real client instead, with its data, deployment.json and "ports" beside the journal.

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "app/bootstrap.h"
#include "app/module/module.h"
#include "base/files.h"
#include "core/deployment/deployment.h"
#include "core/model/environment.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/profile/notifier/active_profile.h"
#include "features/shell/widget/destinations.h"
#include "kestrincore/core_interface.h"
#include "kestrincore/options/config_options.h"
#include "platform/host.h"
#include "support/wine_faults.h"

namespace vesk {
namespace {

void note(const QString& line) {
  QFile journal(qEnvironmentVariable("VESK_PROBE_JOURNAL"));
  if (journal.open(QIODevice::Append)) journal.write(line.toUtf8() + '\n');
}

class GreenPage final : public QWidget {
public:
  GreenPage() { setFocusPolicy(Qt::StrongFocus); }
  ~GreenPage() override { note("page destroyed"); }

private:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
  void focusInEvent(QFocusEvent*) override { note("page focused"); }
  void hideEvent(QHideEvent*) override { note("page hidden"); }
  void keyPressEvent(QKeyEvent* event) override { note("key " + event->text()); }
};

void obey(Host& host, const QString& command) {
  if (command == "cancel") host.cancelForceShow();
  if (command == "show") host.show();
  if (command == "draw") host.embed(std::make_unique<GreenPage>());
  if (command == "place") host.setBounds({40, 60, 500, 400});
  if (command == "maximize") host.maximize();
  if (command == "quit") host.destroy();
  if (command == "hide-on-close") host.closeRequests().listen(host, [&host](auto) { host.hide(); });
}

QString describe(const WindowState& state) {
  const QRect bounds = state.bounds.toRect();
  return QString::asprintf("%s %d,%d %dx%d", state.maximized ? "maximized" : "normal", bounds.x(), bounds.y(),
                           bounds.width(), bounds.height());
}

// Connects as soon as it has a profile.
Task<void> runClient(Container& container) {
  const QDir folder = QFileInfo(qEnvironmentVariable("VESK_PROBE_JOURNAL")).dir();
  const QList<QByteArray> ports = readFile(folder.filePath("ports")).split(' ');
  container.overrideValue(environmentProvider, Environment::prod);
  container.overrideValue(appDirectoriesProvider, AppDirectories::at(folder.filePath("data"), folder.path()));
  container.overrideValue(deploymentProvider, Deployment::read(folder.filePath("deployment.json")));
  container.overrideValue(coreLocationProvider,
                          {QCoreApplication::applicationDirPath() + "/../../program", ports[0].toInt()});
  container.overrideValue(defaultPortsProvider, {.mixed = ports[1].toInt(), .control = ports[2].toInt()});
  container.overrideValue(destinationsProvider, {}).addProfileModal = [](Container&, const Close<>&,
                                                                         const std::optional<QString>& link) {
    note("sheet " + link.value_or(""));
    return View();
  };
  co_await lazyBootstrap(container);
  note("client started");

  ConnectionNotifier& connection = container.get(connectionNotifierProvider);
  co_await container.get(activeProfileProvider).profile().until([](const auto& profile) {
    return profile.has_value();
  });
  co_await connection.serviceRunning();
  connection.state().listen(container, [](const auto& status) { note(toText(status.valueOr({}).kind)); });
  co_await connection.retryConnection();
}

Task<void> start(Container& container) {
  if (qEnvironmentVariable("VESK_PROBE_START") == "client") co_return co_await runClient(container);
  Host& host = container.get(hostProvider);
  watch(host, [&host] { note(describe(host.state().get())); });
  for (const QString& command : qEnvironmentVariable("VESK_PROBE_START").split(' ')) obey(host, command);
  host.incomingLinks().listen(host, [&host](const QString& link) {
    note("link " + link);
    obey(host, link.section(':', 1));
  });
  note("started with " + QCoreApplication::arguments().mid(1).join(' ') + '.');
  co_return;
}

}  // namespace
}  // namespace vesk

extern "C" Q_DECL_EXPORT const VeskModule* veskModuleEntry(const VeskHost* host) {
  vesk::readSystemCertificatesAlone();  // Before the client starts its threads.
  return vesk::attachModule(*host, vesk::start);
}
