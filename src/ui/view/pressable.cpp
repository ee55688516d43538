/*
 * Filters an element's events to turn clicks and keys into its action. Mouse and hover events set
 * a wanted tint, which the visible tint follows in an animation that repaints the element; its
 * paintEvent() then calls paint() here. Focus events decide on the ring. The object is a child of
 * its element, which is how find() gets at it and why it dies with it.
 */
#include "ui/view/pressable.h"

#include "ui/view/animation.h"

#include <QKeyEvent>
#include <QPainter>

namespace vesk {
namespace {

constexpr double kHoverTint = 0.07;
constexpr double kPressTint = 0.14;

}  // namespace

void runAction(const QObject* owner, Action action) {
  // `action` is a copy, so it stays alive while it runs even if the handler removes the view that
  // held the original.
  if (action) runCallback(owner, action);
}

Pressable::Pressable(Element& element) : QObject(&element), m_element(element) {
  element.installEventFilter(this);
  element.setFocusPolicy(Qt::TabFocus);
  element.setCursor(Qt::PointingHandCursor);
  // Only these general roles become a button; one chosen on purpose, such as a link, is kept.
  if (element.role == QAccessible::Client || element.role == QAccessible::StaticText ||
      element.role == QAccessible::Graphic) {
    element.role = QAccessible::Button;
  }
  m_tint = animated(&element, m_wantedTint, 100ms);
  m_tint.listen(this, [&element] { element.update(); });
}

Pressable* Pressable::find(const Element& element) {
  for (QObject* child : element.children()) {
    if (auto* pressable = dynamic_cast<Pressable*>(child)) return pressable;
  }
  return nullptr;
}

Pressable& Pressable::of(Element& element) {
  Pressable* existing = find(element);
  // The element owns the new object as its parent.
  return existing ? *existing : *new Pressable(element);
}

void Pressable::trigger() const {
  if (m_element.isEnabled() && !ignoresPresses) runAction(&m_element, action);
}

void Pressable::paint(QPainter& painter) const {
  if (!m_element.isEnabled()) return;
  const Decoration& box = m_element.decoration;
  const Color ink = m_element.foreground();
  // `ignoresPresses` hides the tint but not the focus ring, as the element can still hold the
  // keyboard.
  if (const double tint = m_tint.get(); tint > 0 && !ignoresPresses) {
    painter.fillPath(box.shape(m_element.rect(), 0, m_element.isRightToLeft()), ink.opacity(tint).resolve());
  }
  if (!m_showsFocus) return;
  // On a solid control the ring lies inside the fill, in the colour of the label.
  const bool solid = m_element.textStyle.color && box.fill.resolve().alpha() == 255;
  box.paintBorder(painter, m_element.rect(), {solid ? ink : colors::primary, 2}, solid ? 2 : 0);
}

bool Pressable::handleMouse(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  // A double click arrives in place of the second press, so it counts as one, and two quick clicks
  // trigger twice.
  const bool wasDown = std::exchange(m_down, event.type() != QEvent::MouseButtonRelease);
  const bool inside = m_element.rect().contains(event.position().toPoint());
  // A press tints by 0.14; a release falls back to 0.07 inside the box and to 0 outside.
  m_wantedTint.set(m_down ? kPressTint : inside ? kHoverTint : 0);
  // Both the press and the release must be on the element. No member is used after this, since the
  // handler may remove the view.
  if (wasDown && !m_down && inside) trigger();
  return true;
}

bool Pressable::handleKey(const QKeyEvent& event) const {
  const int key = event.key();
  const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select ||
                         (key == Qt::Key_Space && m_element.role != QAccessible::Link);
  // Keys that an item inside leaves unhandled also arrive here, and must not activate the control
  // around it.
  if (!activates || !m_element.hasFocus()) return false;
  // A held key is still consumed, but triggers only once.
  if (!event.isAutoRepeat()) trigger();
  return true;
}

bool Pressable::eventFilter(QObject* watched, QEvent* event) {
  // A widget still gets events while it is being destroyed, when it is no Element any more.
  if (!dynamic_cast<Element*>(watched)) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      if (!handleMouse(*static_cast<QMouseEvent*>(event))) return false;
      event->accept();
      return true;
    case QEvent::KeyPress: return handleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::Enter: m_wantedTint.set(kHoverTint); break;
    case QEvent::Leave:
    // Hiding clears the tint too, so that it is not left over when the element is shown again.
    case QEvent::Hide: m_wantedTint.set(0); break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // The window carries this attribute when the keyboard last moved the focus, so focus gained
      // by the mouse shows no ring.
      m_showsFocus =
          event->type() == QEvent::FocusIn && m_element.window()->testAttribute(Qt::WA_KeyboardFocusChange);
      m_element.update();
      break;
    default: break;
  }
  return false;
}

}  // namespace vesk
