#include "app/module/content_window.h"

#include <QEvent>
#include <QGuiApplication>

#include "app/module/screens.h"

namespace vesk {

ContentWindow::ContentWindow(const VeskHost& api, std::unique_ptr<QWidget> root)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      m_api(api),
      m_frame(QWindow::fromWinId(api.window)),
      m_root(std::move(root)) {
  // No layout: the host alone decides the size.
  m_root->setParent(this);
  setAttribute(Qt::WA_ShowWithoutActivating);
  winId();
  windowHandle()->setParent(m_frame.get());
  windowHandle()->installEventFilter(this);
  move(0, 0);
}

ContentWindow::~ContentWindow() {
  m_api.setContent(0);
  m_root.reset();
  // Our window goes first, or the frame would delete it as its child.
  destroy();
}

void ContentWindow::setOnScreen(bool onScreen) {
  if (onScreen == isVisible()) return;
  if (!onScreen) return hide();
  followScreen();
  resize(toLogical(m_api.state().content).size().toSize());
  show();
  m_api.setContent(winId());
}

void ContentWindow::followScreen() {
  if (QGuiApplication::primaryScreen()) m_frame->setScreen(screenOf(m_api.state().content));
}

void ContentWindow::resizeEvent(QResizeEvent*) {
  m_root->setGeometry(rect());
}

bool ContentWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    watched->removeEventFilter(this);
    m_api.firstFrame();
  }
  return false;
}

}  // namespace vesk
