/*
 * Shows painted content, pictures, flags and QR codes. Canvas runs a paint function and tracks the
 * states that it reads, so that a change asks for another painting. Picture paints an image and
 * keeps a copy scaled to the pixels of the screen. icon() and qrCode() are built on a canvas,
 * flag() on a picture.
 */
#include "ui/controls/graphics.h"

#include "ui/theme/assets.h"

#include <qrcodegen/qrcodegen.hpp>

namespace vesk {
namespace {

class Canvas : public Element {
public:
  explicit Canvas(std::function<void(QPainter&, const QRectF&)> paint) : m_paint(std::move(paint)) {
    role = QAccessible::Graphic;
    // paintContent() uses m_watcher unchecked, so this callback has to run once before the first
    // painting. Later runs ask for a repaint, and that painting records its reads anew.
    Watcher::start(this, Watcher::Timing::immediate, [this](Watcher& watcher) {
      m_watcher = &watcher;
      update();
    });
  }

protected:
  void paintContent(QPainter& painter) override {
    painter.setPen(foreground().resolve());
    painter.setFont(inheritedStyle().font());
    m_watcher->track([&] { m_paint(painter, contentRect()); });
  }

private:
  std::function<void(QPainter&, const QRectF&)> m_paint;
  Watcher* m_watcher = nullptr;
};

class Picture : public Element {
public:
  Picture(Observable<QImage> picture, Fit fit) : m_fit(fit) {
    role = QAccessible::Graphic;
    bind(std::move(picture), [this](const QImage& now) {
      m_source = now;
      // A new picture of the same size would pass the size check in paintContent(), and the old
      // one would stay on screen.
      m_scaled = {};
      invalidate();
      update();
    });
  }

protected:
  QSize measureContent(int maxWidth) override {
    // A picture is not enlarged beyond its own size: 400 by 200 with a maxWidth of 100 measures
    // 100 by 50.
    const QSize most(std::min(maxWidth, m_source.width()), std::min(placement.maxHeight, m_source.height()));
    return m_source.isNull() ? QSize(0, 0) : m_source.size().scaled(most, Qt::KeepAspectRatio);
  }

  void paintContent(QPainter& painter) override {
    if (m_source.isNull() || contentRect().isEmpty()) return;
    const double scale = devicePixelRatio();
    // In device pixels. For a 200 by 100 source in a 50 by 50 area at scale 2, cover gives 200 by
    // 100 and contain 100 by 50. In painter units cover is then 100 by 50, and the intersection
    // with the area cuts its sides.
    const QSize pixels =
        m_source.size().scaled(contentRect().size() * scale,
                               m_fit == Fit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    if (m_scaled.size() != pixels)
      m_scaled = m_source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QRectF box({}, QSizeF(pixels) / scale);
    box.moveCenter(QRectF(contentRect()).center());
    QBrush brush(m_scaled);
    // A texture starts at the painter's origin, so it is moved to the box and shrunk back from
    // device pixels.
    brush.setTransform(QTransform::fromTranslate(box.x(), box.y()).scale(1 / scale, 1 / scale));
    painter.fillPath(decoration.shape(box & contentRect(), 0, isRightToLeft()), brush);
  }

private:
  Fit m_fit;
  QImage m_source;
  QImage m_scaled;
};

QImage flagImage(const QString& code) {
  const bool wellFormed = code.size() == 2 && code[0].isLetter() && code[1].isLetter();
  // Only two letters get into the path. Other codes, and those without a picture, end at the
  // neutral flag.
  const QImage found = wellFormed ? QImage(assetPath("flags/" + code.toLower() + ".png")) : QImage();
  return found.isNull() ? QImage(assetPath("flags/xx.png")) : found;
}

// One pixel for each module.
QImage qrModules(const QString& content, const QColor& ink, bool mediumCorrection = false) {
  try {
    const auto code = qrcodegen::QrCode::encodeText(
        content.toUtf8().constData(),
        mediumCorrection ? qrcodegen::QrCode::Ecc::MEDIUM : qrcodegen::QrCode::Ecc::LOW);
    QImage modules(code.getSize(), code.getSize(), QImage::Format_ARGB32);
    for (int y = 0; y < code.getSize(); ++y) {
      for (int x = 0; x < code.getSize(); ++x) modules.setPixel(x, y, code.getModule(x, y) ? ink.rgba() : 0);
    }
    return modules;
  } catch (const qrcodegen::data_too_long&) {
    // Painting a null image draws nothing, which leaves the code empty.
    return {};
  }
}

void paintModules(QPainter& painter, const QImage& modules, const QRectF& square) {
  painter.save();
  // Each module is one pixel enlarged many times; smoothing would blur the edges that a scanner
  // looks for.
  painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, false);
  painter.drawImage(square, modules);
  painter.restore();
}

}  // namespace

View canvas(std::function<void(QPainter&, const QRectF&)> paint) {
  return new Canvas(std::move(paint));
}

View icon(Observable<Icon> symbol, int side) {
  return canvas([symbol = std::move(symbol), side](QPainter& painter, const QRectF& area) {
           const QRectF square(area.center() - QPointF(side, side) / 2, QSizeF(side, side));
           paintIcon(painter, symbol.get(), square, painter.pen().color());
         })
      .size(side);
}

View image(Observable<QImage> picture, Fit fit) {
  return new Picture(std::move(picture), fit);
}

View flag(Text countryCode, int side) {
  return image(countryCode.map(flagImage)).size(side);
}

View qrCode(Text content, int side, QrStyle style) {
  // Shared by the binding, which encodes when the content changes, and the canvas, which repaints
  // because it reads this state. Painting alone does not encode again.
  const State<QImage> modules;
  const View code = canvas(
      [modules](QPainter& painter, const QRectF& area) { paintModules(painter, modules.get(), area); });
  code.element()->bind(std::move(content), [modules, style](const QString& now) {
    modules.set(qrModules(now, style.ink.resolve(), style.mediumCorrection));
  });
  // A side of 160 gets a margin of 10 by default; a margin of 0 is kept as given.
  return code.size(side)
      .padding(style.margin < 0 ? side / 16 : style.margin)
      .background(colors::white)
      .radius(12);
}

}  // namespace vesk
