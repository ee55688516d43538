#include "ui/theme/icon.h"

#include "ui/theme/assets.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QResource>
#include <array>

namespace vesk {
namespace {

constexpr double kEm = 512;

// Each is opened once, in place: the first frame alone draws dozens of icons. They are never destroyed, as
// the toolkit's font engines may be gone by the time that statics are.
const QRawFont& iconFont(bool round) {
  static std::array<const QRawFont*, 2> fonts{};
  const QRawFont*& font = fonts[round ? 1 : 0];
  if (!font) {
    const QResource file(assetPath(round ? "icons/round.otf" : "icons/outlined.otf"));
    const QByteArray data =
        file.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()))
            : file.uncompressedData();
    font = new QRawFont(data, kEm, QFont::PreferNoHinting);
  }
  return *font;
}

// Outlines are sharp at any scale, and need no font of the system's.
QPainterPath outlineOf(Icon icon) {
  static QHash<int, QPainterPath> outlines;
  const bool round = icon.roundGlyph != 0;
  QPainterPath& outline = outlines[round ? icon.roundGlyph : -icon.outlinedGlyph];
  if (outline.isEmpty()) {
    outline = iconFont(round)
                  .pathForGlyph(round ? icon.roundGlyph : icon.outlinedGlyph)
                  .translated(-kEm / 2, kEm / 2);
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
