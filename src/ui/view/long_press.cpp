/*
 * Starts a timer at a left press and stops it at the release; if it runs out first, the press is
 * cancelled and the action runs. A context menu event runs the action at once.
 */
#include "ui/view/long_press.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

namespace vesk {
namespace {

constexpr int kHoldMilliseconds = 500;

// A release outside the control ends its press without a tap.
void cancelPress(Element& element) {
  // A control's box begins at (0, 0), so this point is never inside it.
  const QPointF outside(-1, -1);
  QMouseEvent release(QEvent::MouseButtonRelease, outside, outside, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&element, &release);
}

}  // namespace

View onLongPress(View control, Action action) {
  Element* element = control.element();
  auto* hold = new QTimer(element);
  hold->setSingleShot(true);
  QObject::connect(hold, &QTimer::timeout, element, [element, action] {
    // Comes before the action, which may remove the control. The real release that follows then
    // finds no press to complete, so it does not count as a tap.
    cancelPress(*element);
    runAction(element, action);
  });
  return control
      .onEvent(QEvent::MouseButtonPress,
               [hold](QEvent& event) {
                 if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton)
                   hold->start(kHoldMilliseconds);
                 return false;
               })
      .onEvent(QEvent::MouseButtonRelease,
               [hold](QEvent&) {
                 hold->stop();
                 return false;
               })
      .onEvent(QEvent::ContextMenu, [element, action](QEvent&) {
        runAction(element, action);
        return true;
      });
}

}  // namespace vesk
