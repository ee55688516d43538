#include "features/shell/widget/arrow_focus.h"

#include "ui/layout/scroll_view.h"
#include "ui/view/element.h"
#include "ui/view/focus.h"
#include "ui/view/keyboard_const.h"

namespace vesk {
namespace {

// The box of a control, turned so that the arrow points to the right.
QRectF turnedBox(const QWidget& control, int arrow) {
  const int angle = arrow == Qt::Key_Right ? 0 : arrow == Qt::Key_Up ? 90 : arrow == Qt::Key_Left ? 180 : 270;
  return QTransform().rotate(angle).mapRect(
      QRectF(control.mapTo(control.window(), QPoint()), control.size()));
}

QWidget* nearestStop(const QWidget& scope, const QWidget& from, int arrow) {
  const QRectF start = turnedBox(from, arrow);
  QWidget* nearest = nullptr;
  double least = 0;
  for (QWidget* stop : focusStops(scope)) {
    const QRectF box = turnedBox(*stop, arrow);
    if (box.left() < start.right()) continue;
    const double aside = std::max({0.0, box.top() - start.bottom(), start.top() - box.bottom()});
    const double distance = box.left() - start.right() + 3 * aside;
    if (nearest && distance >= least) continue;
    nearest = stop;
    least = distance;
  }
  return nearest;
}

// The selected tab, or else the first control.
QWidget* entryOf(const QWidget& scope) {
  const QList<QWidget*> stops = focusStops(scope);
  const auto selected = std::ranges::find_if(stops, [](QWidget* stop) {
    const auto* element = dynamic_cast<Element*>(stop);
    return element && element->role == QAccessible::PageTab && element->checked == true;
  });
  return selected == stops.end() ? stops.value(0) : *selected;
}

}  // namespace

bool moveFocusByArrow(const QKeyEvent& event, QWidget& navigation, QWidget& page, Qt::Orientation axis) {
  const bool horizontal = KeyboardConst::horizontalArrows.contains(event.key());
  const QWidget* focused = page.window()->focusWidget();
  if (!focused || (!horizontal && !KeyboardConst::verticalArrows.contains(event.key()))) return false;

  const bool inNavigation = navigation.isAncestorOf(focused);
  QWidget* next = nearestStop(inNavigation ? navigation : page, *focused, event.key());
  if (!next && horizontal == (axis == Qt::Horizontal)) next = entryOf(inNavigation ? page : navigation);
  if (!next) return false;
  page.window()->setAttribute(Qt::WA_KeyboardFocusChange);
  next->setFocus(Qt::TabFocusReason);
  reveal(next);
  return true;
}

}  // namespace vesk
