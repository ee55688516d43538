#include "features/shell/widget/logo.h"

#include <QPainter>

#include "ui/controls/graphics.h"

namespace vesk {

View logo(int side) {
  const auto paintLetter = [](QPainter& painter, const QRectF& area) {
    painter.translate(area.topLeft());
    painter.scale(area.width(), area.height());
    painter.setPen(QPen(Qt::white, 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{0.28, 0.30}, {0.49, 0.72}, {0.605, 0.49}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse({0.70, 0.30}, 0.088, 0.088);
  };
  return canvas(paintLetter).size(side).background(colors::accent).radius(0.23 * side);
}

}  // namespace vesk
