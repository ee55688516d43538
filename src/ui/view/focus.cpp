/*
 * Collects the widgets that take Tab, depth first in child order, and moves the keyboard among
 * them. Both the stepping by Tab and the search by arrow start from that list, so hidden and
 * disabled controls are left out of either.
 */
#include "ui/view/focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTransform>

namespace vesk {
namespace {

// The box of a control, turned so that the arrow points to the right.
QRectF turnedBox(const QWidget& control, int arrow) {
  // Up turns by 90 degrees, which maps y to -x: a box from y 100 to 120 then spans x -120 to -100,
  // and what was above it lies to its right.
  const int angle = arrow == Qt::Key_Right ? 0 : arrow == Qt::Key_Up ? 90 : arrow == Qt::Key_Left ? 180 : 270;
  return QTransform().rotate(angle).mapRect(
      QRectF(control.mapTo(control.window(), QPoint()), control.size()));
}

}  // namespace

QList<QWidget*> focusStops(const QWidget& scope) {
  QList<QWidget*> stops;
  for (QWidget* child : scope.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // This skips everything inside the child as well.
    if (child->isHidden() || !child->isEnabled()) continue;
    if (child->focusPolicy() & Qt::TabFocus && !child->focusProxy()) stops.append(child);
    stops.append(focusStops(*child));
  }
  return stops;
}

void moveFocus(QWidget& scope, bool forward) {
  const QList<QWidget*> stops = focusStops(scope);
  if (stops.isEmpty()) return scope.setFocus();
  const qsizetype now = stops.indexOf(scope.window()->focusWidget());
  // With no stop focused, `now` is -1: forward gives the first stop, backward the last. Among 4
  // stops, backward from 2 gives 5 % 4 = 1.
  const qsizetype next = forward ? now + 1 : std::max<qsizetype>(now, 0) + stops.size() - 1;
  stops[next % stops.size()]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool tabByVerticalArrows(const QKeyEvent& event) {
  const bool down = event.key() == Qt::Key_Down;
  if (!down && event.key() != Qt::Key_Up) return false;
  QKeyEvent tab(QEvent::KeyPress, down ? Qt::Key_Tab : Qt::Key_Backtab,
                down ? Qt::NoModifier : Qt::ShiftModifier);
  if (QWidget* focused = QApplication::focusWidget()) QApplication::sendEvent(focused, &tab);
  return true;
}

QWidget* nearestStop(const QWidget& scope, const QWidget& from, int arrow) {
  const QRectF start = turnedBox(from, arrow);
  QWidget* nearest = nullptr;
  double least = 0;
  for (QWidget* stop : focusStops(scope)) {
    const QRectF box = turnedBox(*stop, arrow);
    if (box.left() < start.right()) continue;
    const double aside = std::max({0.0, box.top() - start.bottom(), start.top() - box.bottom()});
    // Distance aside counts threefold: a stop 10 ahead and 20 aside scores 70 and loses to one 50
    // straight ahead. On a tie the earlier stop stays.
    const double distance = box.left() - start.right() + 3 * aside;
    if (nearest && distance >= least) continue;
    nearest = stop;
    least = distance;
  }
  return nearest;
}

}  // namespace vesk
