#include "features/support/widget/zoomable_picture.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <cmath>

#include "ui/kit.h"

namespace vesk {
namespace {

constexpr double kMostZoom = 6;
constexpr double kDragStart = 4;  // Pixels the pointer moves before a click becomes a drag.

struct Gesture {
  State<double> zoom{1};
  State<QPointF> shift;  // Of the picture's centre from the area's.
  std::optional<QPointF> pressedAt;
  QPointF shiftAtPress;
  bool dragged = false;
};

QSizeF shownSize(const QImage& picture, const QSizeF& area, double zoom) {
  return QSizeF(picture.size()).scaled(area, Qt::KeepAspectRatio) * zoom;
}

// No farther than keeps the picture over the middle of the area.
QPointF bounded(QPointF shift, const QImage& picture, const QSizeF& area, double zoom) {
  const QSizeF slack = (shownSize(picture, area, zoom) - area) / 2;
  return {std::clamp(shift.x(), -std::max(0.0, slack.width()), std::max(0.0, slack.width())),
          std::clamp(shift.y(), -std::max(0.0, slack.height()), std::max(0.0, slack.height()))};
}

}  // namespace

View zoomablePicture(Observable<QImage> picture, Action onClick) {
  const auto gesture = std::make_shared<Gesture>();
  const View view = canvas([picture, gesture](QPainter& painter, const QRectF& area) {
    const QImage shown = picture.get();
    if (shown.isNull()) return;
    QRectF box({}, shownSize(shown, area.size(), gesture->zoom.get()));
    box.moveCenter(area.center() + gesture->shift.get());
    painter.drawImage(box, shown);
  });
  const QPointer<Element> element = view.element();
  const auto area = [element] { return element ? QSizeF(element->size()) : QSizeF(); };
  return view
      .onEvent(QEvent::Wheel,
               [picture, gesture, area, element](QEvent& event) {
                 const auto& wheel = static_cast<QWheelEvent&>(event);
                 const double before = gesture->zoom.get();
                 const double after =
                     std::clamp(before * std::pow(1.0015, wheel.angleDelta().y()), 1.0, kMostZoom);
                 // The point under the pointer stays where it is.
                 const QPointF pointer = wheel.position() - QRectF(element->rect()).center();
                 const QPointF shift = pointer - (pointer - gesture->shift.get()) * (after / before);
                 gesture->zoom.set(after);
                 gesture->shift.set(bounded(shift, picture.get(), area(), after));
                 return true;
               })
      .onEvent(QEvent::MouseButtonPress,
               [gesture](QEvent& event) {
                 gesture->pressedAt = static_cast<QMouseEvent&>(event).position();
                 gesture->shiftAtPress = gesture->shift.get();
                 gesture->dragged = false;
                 return true;
               })
      .onEvent(QEvent::MouseMove,
               [picture, gesture, area](QEvent& event) {
                 if (!gesture->pressedAt) return false;
                 const QPointF moved = static_cast<QMouseEvent&>(event).position() - *gesture->pressedAt;
                 gesture->dragged = gesture->dragged || moved.manhattanLength() > kDragStart;
                 if (gesture->dragged) {
                   gesture->shift.set(
                       bounded(gesture->shiftAtPress + moved, picture.get(), area(), gesture->zoom.get()));
                 }
                 return true;
               })
      .onEvent(QEvent::MouseButtonRelease, [gesture, onClick](QEvent&) {
        const bool clicked = gesture->pressedAt && !gesture->dragged;
        gesture->pressedAt.reset();
        if (clicked && onClick) onClick();
        return true;
      });
}

}  // namespace vesk
