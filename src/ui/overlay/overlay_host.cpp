/*
 * Stacks the content, the open layers, the notices and a tooltip in one root element, and routes
 * focus and keys among them. The topmost open layer, or else the content, is the active scope in
 * which Tab moves and to which focus returns when a layer closes. An event filter on the
 * application feeds the tooltip, the keyboard handling and the pointer rule for notices.
 */
#include "ui/overlay/overlay_host.h"

#include "ui/controls/text.h"
#include "ui/layout/layout.h"
#include "ui/layout/scroll_view.h"
#include "ui/view/accessibility.h"
#include "ui/view/focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace vesk {
namespace {

constexpr int kEdge = 16;

}  // namespace

OverlayHost::OverlayHost(View content, View notices)
    : m_content(stack(content).element()), m_notices(notices.element()) {
  installAccessibility();
  decoration.fill = colors::background;
  // The content must be able to hold the focus itself, because it is the scope that receives it
  // when no earlier widget can.
  m_content->setFocusPolicy(Qt::ClickFocus);
  add(m_content);
  add(m_notices);
  watch(this, [this] { setLayoutDirection(platformLocale(t().locale()).textDirection()); });
  // The filter sees events of the whole application, so its handlers check whether the receiver
  // concerns this host.
  qApp->installEventFilter(this);
}

OverlayHost* OverlayHost::around(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (const auto* host = dynamic_cast<const OverlayHost*>(widget)) return const_cast<OverlayHost*>(host);
  }
  return nullptr;
}

void OverlayHost::open(Layer* layer) {
  // Read before the layer takes the focus, and held weakly because the widget may be deleted while
  // the layer is open.
  const QPointer<QWidget> before = window()->focusWidget();
  add(layer);
  layer->stackUnder(m_notices);
  // A field keeps its selection for the menu that acts on it.
  layer->setFocus(layer->role == QAccessible::PopupMenu ? Qt::PopupFocusReason : Qt::OtherFocusReason);
  // This wraps the layer's own callback, so that one must be set before open(); setting it later
  // would lose the return of the focus.
  layer->onClosed = [this, before, closed = layer->onClosed] {
    QWidget* scope = activeScope();
    // Focus already inside the active scope stays put. Otherwise the earlier widget gets it back
    // if it still exists and lies in that scope: with dialog B over dialog A, closing B returns to
    // the button in A, but if A closed first, that button no longer qualifies and the scope itself
    // is focused.
    if (!scope->isAncestorOf(window()->focusWidget())) {
      (before && scope->isAncestorOf(before) ? before.data() : scope)->setFocus(Qt::PopupFocusReason);
    }
    if (closed) closed();
  };
}

Layer* OverlayHost::topLayer() const {
  Layer* top = nullptr;
  for (Element* item : items()) {
    // The last open layer in item order wins; one that has closed but is still an item is passed
    // over.
    if (auto* layer = dynamic_cast<Layer*>(item); layer && layer->isOpen()) top = layer;
  }
  return top;
}

QWidget* OverlayHost::activeScope() const {
  Layer* top = topLayer();
  return top ? top : m_content;
}

void OverlayHost::arrange(const QRect& area) {
  for (Element* item : items()) {
    if (item != m_notices && item != m_tooltip) item->place(area);
  }
  const QSize notices = m_notices->measure(area.width() - 2 * kEdge);
  // In a host 600 high, notices 48 high start at 600 - 48 - 16 = 536.
  placeItem(m_notices, {{kEdge, area.height() - notices.height() - kEdge}, notices});
  if (!m_tooltip) return;
  const QSize tip = m_tooltip->measure(std::min(280, area.width()));
  // The tip goes below its target if it fits, else above. With a target from y 560 to 589 in a
  // host 600 high, a tip 24 high would end at 595 + 24 = 619, so it starts at 560 - 6 - 24 = 530.
  // Horizontally it is centred and then kept within the host.
  const int below = m_tooltipAnchor.bottom() + 6;
  m_tooltip->place(
      {{std::max(0, std::min(m_tooltipAnchor.center().x() - tip.width() / 2, area.width() - tip.width())),
        below + tip.height() < area.height() ? below : m_tooltipAnchor.top() - 6 - tip.height()},
       tip});
}

bool OverlayHost::focusNextPrevChild(bool next) {
  moveFocus(*activeScope(), next);
  // Qt also comes here when the focused control is hidden or disabled, which should scroll nothing.
  if (window()->testAttribute(Qt::WA_KeyboardFocusChange) && window()->focusWidget())
    reveal(window()->focusWidget());
  // Reporting success keeps Qt from continuing along its own tab chain, which could leave the
  // active scope.
  return true;
}

bool OverlayHost::showTooltip(const QWidget& target) {
  if (target.toolTip().isEmpty()) return false;
  hideTooltip();
  m_tooltipAnchor = {target.mapTo(this, QPoint()), target.size()};
  m_tooltip = text(target.toolTip())
                  .font(12, 500)
                  .color(colors::onInverseSurface)
                  .background(colors::inverseSurface)
                  .padding(8, 4)
                  .margin(4, 0)
                  .radius(6)
                  .ignorePointer()
                  .fadeIn()
                  .element();
  add(m_tooltip);
  return true;
}

void OverlayHost::hideTooltip() {
  if (!m_tooltip) return;
  m_tooltip->discard();
  m_tooltip = nullptr;
}

// A key reaches the window when no control took it, or none has the focus.
bool OverlayHost::handleKey(QObject* receiver, const QKeyEvent& event) {
  const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
  // Marked even when a control is about to receive the key, so that focus it passes on counts as
  // moved by the keyboard.
  if (tab) window()->setAttribute(Qt::WA_KeyboardFocusChange);
  if (receiver != window()) return false;
  // Going back may arrive as Backtab or as Tab with Shift; both give false here.
  if (tab) return focusNextPrevChild(event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier));
  if (event.key() != Qt::Key_Escape || !topLayer()) return false;
  // Holding Escape dismisses at most one layer, yet the repeats are still consumed.
  if (!event.isAutoRepeat()) topLayer()->dismiss();
  return true;
}

// A notice lies over the page for a few seconds, often over its controls: the pointer goes through it to
// them, save on a control of the notice's own. Decided as the window receives the event, before Qt looks for
// its target.
void OverlayHost::letPointerThroughNotices(QPointF global) {
  // childAt() tests only children, so notices made transparent by the previous event can still be
  // hit here.
  const QWidget* hit = m_notices->childAt(m_notices->mapFromGlobal(global).toPoint());
  bool control = false;
  for (; hit && hit != m_notices; hit = hit->parentWidget())
    control |= (hit->focusPolicy() & Qt::TabFocus) != 0;
  m_notices->setAttribute(Qt::WA_TransparentForMouseEvents, !control);
}

bool OverlayHost::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window()->windowHandle() && event->isSinglePointEvent())
    letPointerThroughNotices(static_cast<QSinglePointEvent*>(event)->globalPosition());
  const auto* widget = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    // For a receiver that is not a widget, around() gets null and returns null, so the pointer is
    // not dereferenced.
    case QEvent::ToolTip: return around(widget) == this && showTooltip(*widget);
    case QEvent::KeyPress: hideTooltip(); return handleKey(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: window()->setAttribute(Qt::WA_KeyboardFocusChange, false); [[fallthrough]];
    case QEvent::Leave:
    case QEvent::Wheel: hideTooltip(); return false;
    default: return false;
  }
}

}  // namespace vesk
