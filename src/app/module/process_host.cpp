#include "app/module/process_host.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

#include "app/module/screens.h"
#include "app/module/system_fonts.h"
#include "base/post.h"

namespace vesk {

ProcessHost::ProcessHost(const VeskHost& api) : m_api(api) {
  lifetime().onEnd([this] { m_content.reset(); });
  if (m_api.eventSource >= 0) serveEventSource();
  readState();
}

void ProcessHost::serveEventSource() {
  auto* const source = new QSocketNotifier(m_api.eventSource, QSocketNotifier::Read, &m_connections);
  QObject::connect(source, &QSocketNotifier::activated, &m_connections, m_api.dispatchEvents);
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &m_connections, m_api.dispatchEvents);
}

// Events can arrive in the middle of any call to the system, so the client hears of them afterwards.
void ProcessHost::notify(VeskEvent event) {
  switch (event) {
    case veskStateChanged: return post(this, [this] { readState(); });
    case veskLinkArrived: return post(this, [this] { deliverLinks(); });
    case veskFontsChanged: return post(this, reloadSystemFonts);
    case veskCloseRequested:
      return post(this, [this] { m_closeRequests.hasListeners() ? m_closeRequests.add() : destroy(); });
    case veskScaleChanged:
      if (m_content) m_content->followScreen();
      return;
  }
}

void ProcessHost::embed(std::unique_ptr<QWidget> root) {
  m_content = std::make_unique<ContentWindow>(m_api, std::move(root));
  readState();
}

Stream<QString> ProcessHost::incomingLinks() {
  return Stream<QString>([this](const Sink<QString>& sink) {
    m_links.listen(sink.lifetime(), [sink](const QString& link) { sink.add(link); });
    notify(veskLinkArrived);
  });
}

void ProcessHost::deliverLinks() {
  while (m_links.hasListeners()) {
    const char* const link = m_api.takeLink();
    if (!link) return;
    m_links.add(QString::fromUtf8(link));
  }
}

QList<QRectF> ProcessHost::workAreas() const {
  QList<QRectF> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
  return areas;
}

void ProcessHost::setBounds(QRectF bounds) {
  m_api.setBounds(toDevice(bounds));
  readState();
}

void ProcessHost::command(void (*call)()) {
  call();
  readState();
}

void ProcessHost::readState() {
  const VeskWindowState native = m_api.state();
  const WindowState now{toLogical(native.bounds), native.visible, native.minimized, native.maximized,
                        native.active};
  if (m_content) m_content->setOnScreen(now.onScreen());
  m_state.set(now);
}

}  // namespace vesk
