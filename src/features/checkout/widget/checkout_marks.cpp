#include "features/checkout/widget/checkout_marks.h"

#include <QPainterPath>

namespace vesk::checkout {
namespace {

// What the tile's shadow and its network badge take beyond the logo's place, on every side alike.
constexpr int kOverhang = 6;

QColor channelColor(const QString& methodId) {
  if (methodId.startsWith("alipay")) return QColor::fromRgba(0xFF1677FF);
  if (methodId.startsWith("wechat")) return QColor::fromRgba(0xFF07C160);
  if (methodId.startsWith("usdc")) return QColor::fromRgba(0xFF2775CA);
  return QColor::fromRgba(0xFF26A17B);
}

void paintSign(QPainter& painter, const QRectF& area, const QString& sign, double scale, const QColor& ink) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, qRound(area.height() * scale)));
  font.setWeight(QFont::Black);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(area, Qt::AlignCenter, sign);
}

void paintLogo(QPainter& painter, const QString& methodId, const QRectF& tile) {
  const QColor fill = channelColor(methodId);
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = tile.width();
  Decoration look;
  look.topRadius = look.bottomRadius = side * 0.26;
  look.shadow = Shadow{Color(fill.rgba()).opacity(0.24), 4, 0};
  look.paintShadow(painter, tile.translated(0, 1.5));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(tile, side * 0.26, side * 0.26);

  if (methodId.startsWith("wechat")) {
    const double mark = side * 0.62;
    paintWechatPayLogo(painter, QRectF(tile.center() - QPointF(mark, mark) / 2, QSizeF(mark, mark)));
  } else if (methodId.startsWith("alipay")) {
    paintSign(painter, tile, "支", 0.56, Qt::white);
  } else {
    paintSign(painter, tile, methodId.startsWith("usdc") ? "$" : "₮", 0.58, Qt::white);
  }

  const bool base = methodId.endsWith("_base");
  if (!base && !methodId.endsWith("_bsc")) return;
  const double diameter = std::clamp(side * 0.42, 10.0, 15.0);
  const QRectF badge(tile.right() + 2 - diameter, tile.bottom() + 2 - diameter, diameter, diameter);
  painter.setPen(QPen(colors::surface.resolve(), 1.2));
  painter.setBrush(QColor::fromRgba(base ? 0xFF0052FF : 0xFFF0B90B));
  painter.drawEllipse(badge);
  paintSign(painter, badge, "B", 0.56, base ? Qt::white : QColor::fromRgba(0xFF1A1B21));
}

}  // namespace

View payChannelBrandLogo(const QString& methodId, int size) {
  return canvas([methodId, size](QPainter& painter, const QRectF& area) {
           paintLogo(painter, methodId,
                     QRectF(area.topLeft() + QPointF(kOverhang, kOverhang), QSizeF(size, size)));
         })
      .size(size + 2 * kOverhang)
      .margin(-kOverhang, -kOverhang, -kOverhang, -kOverhang)
      .ignorePointer();
}

void paintWechatPayLogo(QPainter& painter, const QRectF& area) {
  const double w = area.width();
  const double h = area.height();
  const auto at = [&](double x, double y) { return area.topLeft() + QPointF(x * w, y * h); };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(at(0.04, 0.08), QSizeF(0.92 * w, 0.76 * h)));
  painter.drawPolygon(QPolygonF{at(0.22, 0.72), at(0.12, 0.94), at(0.40, 0.80)});
  QPainterPath tick(at(0.30, 0.46));
  tick.lineTo(at(0.45, 0.60));
  tick.lineTo(at(0.72, 0.33));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor::fromRgba(0xFF07C160), 0.13 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  painter.restore();
}

View dashedDivider() {
  return canvas([](QPainter& painter, const QRectF& area) {
           const int dashes = static_cast<int>(area.width() / 9);
           if (dashes < 1) return;
           const QColor ink = Color::byTheme(colors::outlineVariant, colors::white.opacity(0.14)).resolve();
           const double gap = dashes > 1 ? (area.width() - dashes * 5.0) / (dashes - 1) : 0;
           for (int dash = 0; dash < dashes; ++dash)
             painter.fillRect(QRectF(area.left() + dash * (5 + gap), area.center().y(), 5, 1), ink);
         })
      .height(1)
      .ignorePointer();
}

// One dot lit after the other, 420 ms each, while it can be seen; each dot takes its new colour over 260 ms.
View animatedThreeDots(double dotSize) {
  const State<int> litDot;
  const auto lit = std::make_shared<std::array<Observable<double>, 3>>();
  const View dots = canvas([lit, dotSize](QPainter& painter, const QRectF& area) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const bool rightToLeft = painter.layoutDirection() == Qt::RightToLeft;
    for (int dot = 0; dot < 3; ++dot) {
      painter.setBrush(colors::onSurfaceVariant.opacity(0.35).mixed(accent, (*lit)[dot].get()).resolve());
      const int place = rightToLeft ? 2 - dot : dot;
      painter.drawEllipse(QRectF(area.left() + place * (dotSize + 4), area.top(), dotSize, dotSize));
    }
  });
  for (int dot = 0; dot < 3; ++dot)
    (*lit)[dot] = animated(dots, litDot.map([dot](int now) { return now == dot ? 1.0 : 0.0; }), 260ms);
  // The first dot is lit until the loop has begun.
  looping(dots, 1260ms).listen(dots.element(), [litDot](double phase) {
    litDot.set(std::min(2, static_cast<int>(phase * 3)));
  });
  const int side = qCeil(dotSize);
  return dots.size(3 * side + 8, side).ignorePointer();
}

View checkoutCard(View content) {
  return content.padding(18)
      .background(Color(0xFFFFFFFF, 0xFF23242C))
      .border(colors::outlineVariant.opacity(0.6))
      .radius(18);
}

View accentButton(Text label, Action action, int height) {
  return filledButton(std::move(label), std::move(action))
      .background(accent)
      .color(onAccent)
      .height(height)
      .fullWidth();
}

}  // namespace vesk::checkout
