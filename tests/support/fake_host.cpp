/*
 * Plays the part of the native window for the client under test. The window's condition lives in
 * one observable state: show, hide, focus, maximize and setBounds only change that state, and a
 * listener on it resizes the embedded root widget. Links are queued until somebody listens for
 * them, and a close is either passed on as a request or carried out at once.
 */
#include "support/fake_host.h"

#include "base/post.h"

namespace vesk {

FakeHost::FakeHost() {
  // The destructor ends the host's life in its body, so the widgets go while the host's other
  // members still exist.
  lifetime().onEnd([this] { root.reset(); });
  window.listen(this, [this](const WindowState& now) {
    if (root) root->resize(now.bounds.size().toSize());
  });
}

void FakeHost::embed(std::unique_ptr<QWidget> widget) {
  root = std::move(widget);
  // The bounds may have changed while there was no root to resize, so the current size is applied
  // here too.
  root->resize(window.get().bounds.size().toSize());
  root->show();
}

Stream<QString> FakeHost::incomingLinks() {
  return Stream<QString>([this](const Sink<QString>& sink) {
    m_links.listen(sink.lifetime(), [sink](const QString& link) { sink.add(link); });
    // Posted, so that links which came early are handed out after the subscription has been made
    // and not in the middle of it.
    post(this, [this] { deliverLinks(); });
  });
}

void FakeHost::show() {
  window.update([](WindowState& state) {
    state.visible = true;
    state.minimized = false;
  });
}

void FakeHost::hide() {
  window.update([](WindowState& state) { state.visible = state.active = false; });
}

void FakeHost::focus() {
  window.update([](WindowState& state) { state.active = true; });
}

void FakeHost::maximize() {
  window.update([](WindowState& state) { state.maximized = true; });
}

void FakeHost::setBounds(QRectF bounds) {
  window.update([&](WindowState& state) { state.bounds = bounds; });
}

void FakeHost::openLink(const QString& link) {
  // Queued even if there is a listener, so that a new link cannot overtake one that still waits.
  m_waitingLinks.append(link);
  deliverLinks();
}

void FakeHost::pressClose() {
  // With a listener, closing is only a request, and the client decides what follows. Without one,
  // the window is destroyed directly.
  m_closeRequests.hasListeners() ? m_closeRequests.add() : destroy();
}

void FakeHost::deliverLinks() {
  while (m_links.hasListeners() && !m_waitingLinks.isEmpty()) m_links.add(m_waitingLinks.takeFirst());
}

}  // namespace vesk
