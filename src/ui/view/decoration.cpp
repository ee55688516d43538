/*
 * Paints the fill, border and shadow of a box. shape() builds the outline for them, with a
 * positive inset for a border and insets of either sign for the layers of a shadow. paint() covers
 * fill and border only; paintShadow() is a separate call that needs the shadow to be set.
 */
#include "ui/view/decoration.h"

#include <QPainter>
#include <numbers>

namespace vesk {
namespace {

// At 125 and 150 % an edge may lie inside a device pixel, where a line would blur and be cut off.
QRectF onWholePixels(const QPainter& painter, const QRectF& box) {
  const QTransform& toDevice = painter.deviceTransform();
  // Under rotation mapRect() would return the larger bounding box, so the box stays as it is.
  if (toDevice.isRotating()) return box;
  // Edges move inwards to whole pixels, 10.3 to 11 on the left. The slack keeps a rounding error
  // from costing a pixel: 10.004 becomes 9.994 and so 10, not 11.
  const QRectF area = toDevice.mapRect(box).adjusted(-0.01, -0.01, 0.01, 0.01);
  return toDevice.inverted().mapRect(QRectF(QPointF(std::ceil(area.left()), std::ceil(area.top())),
                                            QPointF(std::floor(area.right()), std::floor(area.bottom()))));
}

bool rightToLeft(const QPainter& painter) {
  return painter.layoutDirection() == Qt::RightToLeft;
}

}  // namespace

QBrush Gradient::brush(const QRectF& box) const {
  const auto pointAt = [&](QPointF at) {
    return box.topLeft() + QPointF(at.x() * box.width(), at.y() * box.height());
  };
  QLinearGradient gradient(pointAt(from), pointAt(to));
  for (int stop = 0; stop < colors.size(); ++stop) {
    // Spaces the colours evenly, three of them at 0, 0.5 and 1. The lower bound avoids a division
    // by zero for a single colour.
    gradient.setColorAt(stop / std::max(1.0, colors.size() - 1.0), colors[stop].resolve());
  }
  return gradient;
}

QPainterPath Decoration::shape(const QRectF& box, double inset, bool rightToLeft) const {
  const QRectF area = box.adjusted(inset, inset, -inset, -inset);
  const auto diameter = [&](double radius) {
    // Shrinking the radius by the inset keeps the outlines concentric: radius 8 with inset 2 gives
    // a diameter of 12. No arc gets larger than the area, and none goes below zero.
    return std::max(0.0, std::min({2 * (radius - inset), area.width(), area.height()}));
  };
  const double start = diameter(topStartRadius.value_or(topRadius));
  const double end = diameter(topEndRadius.value_or(topRadius));
  const double topLeft = rightToLeft ? end : start;
  const double topRight = rightToLeft ? start : end;
  const double bottom = diameter(bottomRadius);
  QPainterPath path({area.left(), area.top() + topLeft / 2});
  const auto corner = [&](double x, double y, double size, double angle) {
    // Goes clockwise. arcTo() first draws a line to where its arc begins, which makes the straight
    // edges.
    size > 0 ? path.arcTo(x, y, size, size, angle, -90) : path.lineTo(x, y);
  };
  corner(area.left(), area.top(), topLeft, 180);
  corner(area.right() - topRight, area.top(), topRight, 90);
  corner(area.right() - bottom, area.bottom() - bottom, bottom, 0);
  corner(area.left(), area.bottom() - bottom, bottom, 270);
  path.closeSubpath();
  return path;
}

void Decoration::paint(QPainter& painter, const QRectF& box) const {
  if (isFilled()) {
    const QBrush brush = gradient.colors.isEmpty() ? fill.resolve() : gradient.brush(box);
    topRadius > 0 || bottomRadius > 0
        ? painter.fillPath(shape(onWholePixels(painter, box), 0, rightToLeft(painter)), brush)
        : painter.fillRect(box, brush);
  }
  paintBorder(painter, box, border);
}

void Decoration::paintBorder(QPainter& painter, const QRectF& box, const Border& line, double inset) const {
  if (line.color == Color() || line.width <= 0) return;
  // Whole device pixels keep a line sharp at 125 and 150 %.
  const double scale = painter.device()->devicePixelRatio();
  // At least one device pixel, otherwise rounded down with a little tolerance: at 150 % a width of
  // 1 gives 1 pixel and 2 gives 3.
  QPen pen(line.color.resolve(), std::max(1.0, std::floor(line.width * scale + 0.25)) / scale);
  if (line.dashed) pen.setDashPattern({4, 4});
  // The pen straddles its path, so half its width inwards keeps the line inside the box.
  painter.strokePath(shape(onWholePixels(painter, box), inset + pen.widthF() / 2, rightToLeft(painter)), pen);
}

// Faint copies of the shape, one inside the other, add up to a blur. They lie closest at the box's own edge.
void Decoration::paintShadow(QPainter& painter, const QRectF& box) const {
  QColor color = shadow->color.resolve();
  // Limited by the alpha as well as the blur, since sharing a low alpha among many layers would
  // leave next to nothing for each.
  const int layers = std::clamp(std::min(shadow->blur, color.alpha() / 2), 1, 24);
  color.setAlphaF(color.alphaF() / layers);
  for (int layer = 0; layer < layers; ++layer) {
    // Runs from near -1 to near 1, so the layers go from outside the box to inside it; two layers
    // lie at -1/3 and 1/3 of the blur.
    const double spread = std::asin(2 * (layer + 0.5) / layers - 1) * 2 / std::numbers::pi;
    painter.fillPath(shape(box.translated(0, shadow->dy), spread * shadow->blur, rightToLeft(painter)),
                     color);
  }
}

}  // namespace vesk
