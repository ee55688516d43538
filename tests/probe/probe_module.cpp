// Stands in for the client as data/app.so, so that the host is tested with a module that does as it is told.
// VESK_PROBE_START lists the first commands, a link "probe:COMMAND" gives one more; VESK_PROBE_JOURNAL
// names the file that gets a line for everything the module notices.

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "app/module/module.h"
#include "platform/host.h"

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

Task<void> start(Container& container) {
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
  return vesk::attachModule(*host, vesk::start);
}
