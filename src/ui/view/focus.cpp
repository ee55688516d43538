#include "ui/view/focus.h"

namespace vesk {

QList<QWidget*> focusStops(const QWidget& scope) {
  QList<QWidget*> stops;
  for (QWidget* child : scope.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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
  const qsizetype next = forward ? now + 1 : std::max<qsizetype>(now, 0) + stops.size() - 1;
  stops[next % stops.size()]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace vesk
