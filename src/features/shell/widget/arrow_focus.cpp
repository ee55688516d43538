#include "features/shell/widget/arrow_focus.h"

#include "ui/layout/scroll_view.h"
#include "ui/view/element.h"
#include "ui/view/focus.h"
#include "ui/view/keyboard_const.h"

namespace vesk {
namespace {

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
