/*
 * Maps the point to device pixels and checks scale and position: at a ratio of 1.5, (10, 10) lands
 * on 15 and passes, (5, 5) on 7.5 and fails.
 */
#include "ui/view/pixels.h"

#include <cmath>

namespace vesk {

bool isPixelAligned(const QPainter& painter, QPointF at) {
  const QTransform transform = painter.deviceTransform();
  const double ratio = painter.device()->devicePixelRatio();
  const QPointF corner = transform.map(at);
  return transform.type() <= QTransform::TxScale && transform.m11() == ratio && transform.m22() == ratio &&
         corner.x() == std::round(corner.x()) && corner.y() == std::round(corner.y());
}

}  // namespace vesk
