#include "ui/theme/icon.h"

#include "ui/theme/assets.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace vesk {
namespace {

constexpr double kEm = 512;

// Outlines are sharp at any scale, and need no font of the system's.
QPainterPath outlineOf(Icon icon) {
  static QHash<int, QPainterPath> outlines;
  const bool round = icon.roundGlyph != 0;
  QPainterPath& outline = outlines[round ? icon.roundGlyph : -icon.outlinedGlyph];
  if (outline.isEmpty()) {
    const QRawFont font(assetPath(round ? "icons/round.otf" : "icons/outlined.otf"), kEm,
                        QFont::PreferNoHinting);
    outline = font.pathForGlyph(round ? icon.roundGlyph : icon.outlinedGlyph).translated(-kEm / 2, kEm / 2);
    outline.setFillRule(Qt::WindingFill);
  }
  return outline;
}

}  // namespace

void paintIcon(QPainter& painter, Icon icon, const QRectF& square, const QColor& color) {
  if (icon.isNull()) return;
  const double scale = std::min(square.width(), square.height()) / kEm;
  const bool mirrored = icon.mirrors && painter.layoutDirection() == Qt::RightToLeft;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(square.center());
  painter.scale(mirrored ? -scale : scale, scale);
  painter.fillPath(outlineOf(icon), color);
  painter.restore();
}

}  // namespace vesk
