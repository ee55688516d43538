/*
 * Draws the invitation poster at a fixed size and encodes it as a PNG. Rendering prepares an image
 * and its painter, then a short-lived painting object lays the sections down from back to front,
 * so later ones cover earlier ones. Positions are absolute pixels, which means that moving one box
 * does not move its neighbours. Text is measured first and painted second, so a caller can centre
 * a line or size a box around it in between. Several helpers leave the painter's pen and brush
 * changed, so a new drawing step must set its own.
 */
#include "features/rewards/widget/invite_poster_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <qrcodegen/qrcodegen.hpp>

#include "core/localization/auth_i18n.h"
#include "features/rewards/model/invite_rules.h"
#include "ui/theme/typography.h"

namespace vesk {
namespace {

// The grid that the fixed positions are counted in. It must agree with kPosterSize, because
// nothing scales the grid to the image.
constexpr double W = 1080;
constexpr double H = 1440;
// The QR colours do not come from the theme: dark modules on a white panel keep their contrast in
// all of them. The frame colour has alpha 0x14 of 0xFF, about 8%, and serves both the panel's
// shadow and its border.
constexpr Argb kQrInk = 0xFF16181D;
constexpr Argb kQrFrame = 0x1416181D;

struct Ink {
  double size = 14;
  int weight = 400;
  double height = 0;  // A line height factor; 0 keeps the font's own.
  double spacing = 0;
};

// fromRgba keeps the alpha byte. QColor's constructor from a QRgb ignores it and would turn
// translucent colours opaque.
QColor argb(Argb value) {
  return QColor::fromRgba(value);
}

// The image is at 96 dpi, where a point is three quarters of a pixel: that keeps fractional sizes.
QFont fontOf(const Ink& ink) {
  // The text style supplies the font, then its size is replaced: a size of 42 becomes 31.5 points,
  // which is 42 pixels at 96 dpi.
  QFont font = TextStyle{.size = ink.size, .weight = ink.weight}.font();
  font.setPointSizeF(ink.size * 0.75);
  if (ink.spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, ink.spacing);
  return font;
}

// A measured line, ready to paint. The text may already be cut, and the width belongs to the cut
// text, so callers can position by it directly.
struct Line {
  QString text;
  QFont font;
  Ink ink;
  double width = 0;
  double ascent = 0;
  double descent = 0;

  // With a factor, the height follows from the size alone: the headline's 60 at 1.15 gives 69
  // pixels, whatever the font's metrics are.
  double boxHeight() const { return ink.height > 0 ? ink.height * ink.size : ascent + descent; }
  // The extra leading of a line height is shared above and below the glyphs.
  double baselineBelowTop() const { return (boxHeight() - ascent - descent) / 2 + ascent; }
};

Line layoutLine(const QString& text, const Ink& ink, std::optional<double> maxWidth = std::nullopt) {
  Line line{.text = text, .font = fontOf(ink), .ink = ink};
  // Metrics are taken against a device of the poster's own density, 3780 dots per metre or about
  // 96 dpi. Measured for another density, the widths would not match what is painted, and centring
  // and fitting would be off.
  QImage probe(1, 1, QImage::Format_ARGB32);
  probe.setDotsPerMeterX(3780);
  probe.setDotsPerMeterY(3780);
  const QFontMetricsF metrics(line.font, &probe);
  if (maxWidth && metrics.horizontalAdvance(text) > *maxWidth) {
    line.text = metrics.elidedText(text, Qt::ElideRight, *maxWidth);
  }
  // Measured after the cut, since an elided line is usually narrower than the limit and would
  // otherwise be centred wrongly.
  line.width = metrics.horizontalAdvance(line.text);
  line.ascent = metrics.ascent();
  line.descent = metrics.descent();
  return line;
}

void paintLine(QPainter& painter, const Line& line, QPointF topLeft, const QBrush& brush) {
  painter.setFont(line.font);
  // Text is drawn with the pen, so a pen made from a brush lets a gradient run through the glyphs.
  painter.setPen(QPen(brush, 0));
  painter.drawText(QPointF(topLeft.x(), topLeft.y() + line.baselineBelowTop()), line.text);
}

void drawText(QPainter& painter, QPointF topLeft, const Ink& ink, Argb color, const QString& text,
              std::optional<double> maxWidth = std::nullopt) {
  paintLine(painter, layoutLine(text, ink, maxWidth), topLeft, argb(color));
}

// The largest size from `maxSize` down in steps of 2 at which the text fits; else the smallest, cut.
Line fitText(const QString& text, Ink ink, double maxWidth, double minSize, double maxSize) {
  // The incoming size is overwritten. For the code, 66, 64 and so on down to 36 are tried; 34 is
  // left to the fallback below, the one place where the text may be elided.
  for (double size = maxSize; size > minSize; size -= 2) {
    ink.size = size;
    Line line = layoutLine(text, ink);
    if (line.width <= maxWidth) return line;
  }
  ink.size = minSize;
  return layoutLine(text, ink, maxWidth);
}

QPainterPath roundedRect(const QRectF& rect, double radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

// A soft shadow under a shape, deeper with the elevation, as a stack of faint grown copies.
void dropShadow(QPainter& painter, const QRectF& rect, double radius, Argb color, double elevation) {
  constexpr int kLayers = 8;
  QColor shade = argb(color);
  const double alpha = shade.alphaF();
  painter.save();
  painter.setPen(Qt::NoPen);
  for (int layer = kLayers; layer >= 1; --layer) {
    const double grow = elevation * layer / kLayers;
    // The layers overlap, so their alphas add up towards the shape: the outermost gets 0.025 of
    // the colour's alpha, the innermost 0.2, and the eight sum to 0.9 of it.
    shade.setAlphaF(alpha * 2.0 / (kLayers + 2) * (1.0 - static_cast<double>(layer - 1) / kLayers));
    painter.setBrush(shade);
    // The growth is lopsided to suggest light from above. At elevation 28 the largest copy reaches
    // 14 pixels out on each side and 35 below, while its top stays level with the shape's.
    const QRectF spread = rect.adjusted(-grow / 2, -grow / 4, grow / 2, grow).translated(0, elevation / 4);
    painter.drawPath(roundedRect(spread, radius + grow / 2));
  }
  painter.restore();
}

void fillStroke(QPainter& painter, const QPainterPath& path, const QBrush& fill, Argb line, double width) {
  painter.fillPath(path, fill);
  painter.strokePath(path, QPen(argb(line), width));
}

QLinearGradient linear(QPointF from, QPointF to, const QList<Argb>& colors, QList<double> stops = {}) {
  QLinearGradient gradient(from, to);
  for (qsizetype index = 0; index < colors.size(); ++index) {
    // Without stops the colours are spread evenly, three of them at 0, 0.5 and 1. The lower bound
    // of 1 avoids dividing by zero for a single colour. Given stops must be at least as many as
    // the colours.
    const double stop = stops.isEmpty()
                            ? static_cast<double>(index) / std::max<qsizetype>(1, colors.size() - 1)
                            : stops[index];
    gradient.setColorAt(stop, argb(colors[index]));
  }
  return gradient;
}

void glow(QPainter& painter, QPointF centre, double radius, Argb color) {
  QRadialGradient gradient(centre, radius);
  gradient.setColorAt(0, argb(color));
  // The edge keeps the hue with zero alpha. Beyond the radius the gradient goes on with this last
  // colour, so filling the whole poster changes nothing outside the glow.
  gradient.setColorAt(1, QColor(argb(color).red(), argb(color).green(), argb(color).blue(), 0));
  painter.fillRect(QRectF(0, 0, W, H), gradient);
}

// Strokes end where their line ends, unlike Qt's default square caps that run past it by half a width.
QPen flatPen(Argb color, double width) {
  QPen pen(argb(color), width);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// Angles run clockwise from the positive x axis, as on the poster's grid; Qt's run the other way.
QPainterPath clockwiseArc(QPointF centre, double radius, double start, double sweep) {
  const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
  QPainterPath path;
  // Moving to the arc's start first matters: arcTo joins the current point to the arc with a line,
  // which would otherwise come from the origin.
  path.arcMoveTo(box, -start);
  path.arcTo(box, -start, -sweep);
  return path;
}

void circle(QPainter& painter, QPointF centre, double radius) {
  painter.drawEllipse(centre, radius, radius);
}

// Everything scales with the side `s`, so one routine serves the 74 pixel mark in the header and
// the 38 pixel one inside the QR code. It leaves the painter without a pen and with the glyph
// colour as brush.
void drawBrandMark(QPainter& painter, const PosterThemeSpec& theme, double x, double y, double s, double r) {
  painter.fillPath(roundedRect({x, y, s, s}, r), linear({x, y}, {x + s, y + s}, theme.brandGradient));
  // The stroke is 7.03 pixels at side 74; the floor of 2.4 takes over below a side of about 25.
  QPen pen(argb(theme.brandGlyphColor), std::max(0.095 * s, 2.4));
  pen.setCapStyle(Qt::RoundCap);
  const QPointF pivot(x + 0.16 * s, y + 0.5 * s);
  // Starting at -46.8 and sweeping 93.6 degrees makes each arc symmetrical about the horizontal
  // axis, opening towards the dot on the right.
  for (const double radius : {0.21 * s, 0.39 * s})
    painter.strokePath(clockwiseArc(pivot, radius, -46.8, 93.6), pen);
  painter.setPen(Qt::NoPen);
  painter.setBrush(argb(theme.brandGlyphColor));
  circle(painter, {x + 0.74 * s, y + 0.5 * s}, 0.095 * s);
}

void drawFeatureIcon(QPainter& painter, const QString& kind, Argb color, double x, double y) {
  painter.save();
  painter.translate(x, y);
  // The shapes are drawn on a 24 unit grid, so this scale makes them 28 pixels wide. Placed 10
  // pixels inside a 48 pixel tile, they end up centred. Any kind other than "zap" and "globe" gets
  // the gift.
  painter.scale(7.0 / 6, 7.0 / 6);
  QPen pen(argb(color), 2.1);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  if (kind == "zap") {
    painter.drawPolygon(QPolygonF({{13, 2}, {4, 14}, {11, 14}, {10, 22}, {20, 10}, {13, 10}}));
  } else if (kind == "globe") {
    circle(painter, {12, 12}, 10);
    painter.drawLine(QPointF(2, 12), QPointF(22, 12));
    painter.drawEllipse(QRectF(QPointF(7.5, 2), QPointF(16.5, 22)));
  } else {
    painter.drawRoundedRect(QRectF(QPointF(3, 7), QPointF(21, 11)), 1, 1);
    painter.drawLine(QPointF(12, 7), QPointF(12, 21));
    QPainterPath box({20, 11});
    box.lineTo(20, 19);
    box.quadTo(20, 21, 18, 21);
    box.lineTo(6, 21);
    box.quadTo(4, 21, 4, 19);
    box.lineTo(4, 11);
    painter.drawPath(box);
    painter.drawEllipse(QRectF(QPointF(6.5, 3), QPointF(12, 7)));
    painter.drawEllipse(QRectF(QPointF(12, 3), QPointF(17.5, 7)));
  }
  painter.restore();
}

// Many shapes run far past the card's edge, so the caller must have set the card's outline as the
// clip.
void drawMotif(QPainter& painter, const PosterThemeSpec& theme, double cardWidth, double cardHeight) {
  const double right = 56 + cardWidth;
  painter.setPen(flatPen(theme.motifColor, 1.6));
  painter.setBrush(Qt::NoBrush);
  const auto rings = [&](QPointF centre, std::initializer_list<double> radii) {
    for (const double radius : radii) circle(painter, centre, radius);
  };
  switch (theme.motif) {
    case PosterMotif::rings:
    case PosterMotif::ripples: rings({right - 40, 116}, {180, 270, 360, 450}); break;
    case PosterMotif::radar:
      rings({right - 50, 126}, {160, 250, 340, 430});
      painter.drawLine(QPointF(right - 480, 126), QPointF(right, 126));
      // The vertical line passes through the rings' centre only while the card is 968 wide: right
      // - 50 is then 974. A change of the card's width must be carried over here.
      painter.drawLine(QPointF(974, 56), QPointF(974, 546));
      break;
    case PosterMotif::luxury:
      painter.drawPath(
          roundedRect(QRectF(QPointF(74, 76), QPointF(74 + cardWidth - 36, 76 + cardHeight - 38)), 32));
      for (const double radius : {160.0, 260.0, 360.0}) {
        // The arcs run from 81 to 189 degrees clockwise, that is from almost straight down to just
        // past straight left, which keeps them inside the card's top right corner.
        painter.drawPath(clockwiseArc({right - 20, 96}, radius, 81, 108));
      }
      break;
    case PosterMotif::orbital:
      for (int index = 0; index < 3; ++index)
        circle(painter, {1004, 86 + 24.0 * index}, QList{200, 300, 410}[index]);
      break;
    case PosterMotif::nebula: {
      rings({984, 116}, {190, 290, 400});
      painter.setPen(Qt::NoPen);
      painter.setBrush(argb(theme.motifColor));
      for (const auto& [dx, dy, radius] : {std::tuple{740.0, 140.0, 3.5},
                                           {860.0, 210.0, 2.5},
                                           {680.0, 240.0, 2.2},
                                           {910.0, 310.0, 3.2},
                                           {790.0, 340.0, 2.0}}) {
        circle(painter, {56 + dx, 56 + dy}, radius);
      }
      break;
    }
  }
}

void drawQrMatrix(QPainter& painter, const PosterThemeSpec& theme, const QString& data) {
  const QByteArray bytes = data.toUtf8();
  const std::vector<std::uint8_t> payload(bytes.begin(), bytes.end());
  // The version may go from 1 to 40 and the mask is chosen automatically. The last argument keeps
  // the correction level at medium instead of raising it when there is room. Data too long for
  // version 40 makes the library throw.
  const auto code = qrcodegen::QrCode::encodeSegments({qrcodegen::QrSegment::makeBytes(payload)},
                                                      qrcodegen::QrCode::Ecc::MEDIUM, 1, 40, -1, false);
  const int n = code.getSize();
  // Whole pixels per module keep the edges sharp. A code of 29 modules gets 7 pixels each, 203 in
  // all, and a margin of 24 on each side. Even the largest, 177 modules, still gets one pixel.
  const int module = 212 / n;
  const int margin = (252 - n * module) / 2;
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      if (code.getModule(column, row)) {
        painter.fillRect(QRectF(168 + margin + column * module, 1012 + margin + row * module, module, module),
                         argb(kQrInk));
      }
    }
  }
  // The patch and mark are centred on (294, 1138), the middle of the panel. They hide some
  // modules, which a scanner has to recover through the error correction, so enlarging them makes
  // the code harder to read.
  painter.fillPath(roundedRect(QRectF(QPointF(271, 1115), QPointF(317, 1161)), 11), Qt::white);
  drawBrandMark(painter, theme, 275, 1119, 38, 9);
}

// Holds references only, so the painter, the poster and its theme must outlive it, and the
// poster's theme pointer must not be null.
class PosterPainting {
public:
  PosterPainting(QPainter& painter, const InvitePoster& poster)
      : m_painter(painter),
        m_poster(poster),
        m_theme(*poster.theme),
        m_texts(AuthI18n::forLang(poster.lang)) {}

  void paint() {
    background();
    card();
    header();
    features();
    ticket();
  }

private:
  // A key that the poster's language lacks falls back to the "zh" text.
  QString text(const QString& key) const { return m_texts.value(key, AuthI18n::forLang("zh").value(key)); }

  void background() {
    m_painter.fillRect(QRectF(0, 0, W, H),
                       linear({0, 0}, {0, H}, {m_theme.backgroundTop, m_theme.backgroundBottom}));
    glow(m_painter, {W - 140, 120}, 580, m_theme.glowTopRight);
    glow(m_painter, {140, H - 120}, 540, m_theme.glowBottomLeft);
  }

  void card() {
    const QRectF bounds(QPointF(56, 56), QPointF(W - 56, H - 56));
    const QPainterPath outline = roundedRect(bounds, 44);
    dropShadow(m_painter, bounds, 44, m_theme.cardShadow, 28);
    m_painter.fillPath(outline, argb(m_theme.cardFill));
    m_painter.save();
    // The clip gives the strip and the motif the card's rounded corners. It is lifted again before
    // the border is stroked, as it would cut away the outer half of that line.
    m_painter.setClipPath(outline);
    m_painter.fillRect(QRectF(QPointF(56, 56), QPointF(1024, 65)),
                       linear({56, 56}, {1024, 56}, m_theme.stripGradient, {0, 0.55, 1}));
    drawMotif(m_painter, m_theme, bounds.width(), bounds.height());
    m_painter.restore();
    m_painter.strokePath(outline, QPen(argb(m_theme.cardBorder), 1.6));
  }

  void header() {
    dropShadow(m_painter, {120, 124, 74, 74}, 20, m_theme.brandShadowColor, 12);
    drawBrandMark(m_painter, m_theme, 120, 124, 74, 20);
    drawText(m_painter, {214, 126}, {.size = 42, .weight = 800, .height = 1.08}, m_theme.inkPrimary, "Vesk");
    drawText(m_painter, {216, 174}, {.size = 19, .weight = 600, .spacing = 1.1}, m_theme.inkMuted,
             "GLOBAL NETWORK");

    const Line badge = layoutLine(text("posterExclusiveBadge"), {.size = 21, .weight = 700});
    // The right edge is fixed at 960 and the pill grows to the left with its text, which gets 20
    // pixels on either side.
    const QRectF pill(QPointF(960 - (badge.width + 40), 137), QPointF(960, 185));
    fillStroke(m_painter, roundedRect(pill, 24), argb(m_theme.badgeFill), m_theme.badgeBorder, 1.5);
    paintLine(m_painter, badge,
              {pill.center().x() - badge.width / 2, pill.center().y() - badge.boxHeight() / 2},
              argb(m_theme.badgeText));

    const Ink headline{.size = 60, .weight = 800, .height = 1.15};
    drawText(m_painter, {120, 240}, headline, m_theme.inkPrimary, text("posterH1"), 840);
    // The gradient is in poster coordinates, not relative to the text: a headline reaching past x
    // = 700 continues in the last colour.
    paintLine(m_painter, layoutLine(text("posterH2"), headline, 840), {120, 322},
              linear({120, 325}, {700, 325}, m_theme.headlineGradient));
    drawText(m_painter, {120, 408}, {.size = 25, .weight = 500}, m_theme.inkSecondary, text("posterSub"),
             840);
  }

  void features() {
    // Three tiles and two gaps of 20 fill the 840 pixel column: each tile is about 266.7 wide, and
    // the third ends at 960.
    constexpr double C = (840.0 - 40) / 3;
    const QList<std::tuple<QString, QString, QString>> tiles{{"zap", "posterFeat1Title", "posterFeat1Sub"},
                                                             {"globe", "posterFeat2Title", "posterFeat2Sub"},
                                                             {"gift", "posterFeat3Title", "posterFeat3Sub"}};
    for (qsizetype index = 0; index < tiles.size(); ++index) {
      const auto& [kind, title, subtitle] = tiles[index];
      const double x = 120 + static_cast<double>(index) * (C + 20);
      fillStroke(m_painter, roundedRect(QRectF(QPointF(x, 482), QPointF(x + C, 648)), 24),
                 argb(m_theme.featureTileFill), m_theme.featureTileBorder, 1.2);
      m_painter.fillPath(roundedRect(QRectF(QPointF(x + 22, 502), QPointF(x + 70, 550)), 14),
                         argb(m_theme.featureIconTileFill));
      drawFeatureIcon(m_painter, kind, m_theme.featureIconColor, x + 32, 512);
      drawText(m_painter, {x + 22, 564}, {.size = 25, .weight = 700}, m_theme.inkPrimary, text(title),
               C - 36);
      drawText(m_painter, {x + 22, 602}, {.size = 19.5, .weight = 500}, m_theme.inkMuted, text(subtitle),
               C - 36);
    }
  }

  void centred(double top, const Line& line, Argb color) {
    paintLine(m_painter, line, {120 + (840 - line.width) / 2, top}, argb(color));
  }

  void ticket() {
    fillStroke(m_painter, roundedRect(QRectF(QPointF(120, 688), QPointF(960, 1314)), 32),
               argb(m_theme.ticketFill), m_theme.ticketBorder, 2);
    centred(712, layoutLine(text("posterUpperHint"), {.size = 22, .weight = 600, .spacing = 0.6}),
            m_theme.inkMuted);
    codeBox();
    centred(898, layoutLine(text("posterPerkText"), {.size = 22.5, .weight = 600}, 792), m_theme.perkText);
    tearLine();
    qrPanel();
  }

  void codeBox() {
    const QString code = m_poster.shownCode();
    // The box grows with the code between two limits: up to 5 characters give 400, 8 give 536, and
    // 12 or more give 744. Longer codes have to shrink inside it.
    const double width = std::min(744.0, std::max(400.0, 52.0 * static_cast<double>(code.size()) + 120));
    const QRectF box(120 + (840 - width) / 2, 762, width, 112);
    fillStroke(m_painter, roundedRect(box, 24), argb(m_theme.codeBoxFill), m_theme.codeBoxBorder, 1.8);
    const Line line = fitText(code, {.weight = 900, .spacing = 2.5}, width - 64, 34, 66);
    paintLine(m_painter, line, {box.center().x() - line.width / 2, box.center().y() - line.boxHeight() / 2},
              argb(m_theme.codeText));
  }

  void tearLine() {
    m_painter.setPen(flatPen(m_theme.perforation, 2));
    // The last dash starts at 928 and is cut to 4 pixels, so that the line ends at 932.
    for (double x = 148; x < 932; x += 20)
      m_painter.drawLine(QPointF(x, 964), QPointF(std::min(x + 10, 932.0), 964));
    // Each notch is a disc in the card's colour over the ticket's edge, with a half ring drawn on
    // the side facing the ticket. This has to come after the ticket's own fill and border, and
    // needs an opaque card colour to hide them.
    for (const auto& [x, start] : {std::pair{120.0, -90.0}, {960.0, 90.0}}) {
      m_painter.setPen(Qt::NoPen);
      m_painter.setBrush(argb(m_theme.cardFill));
      circle(m_painter, {x, 964}, 20);
      m_painter.strokePath(clockwiseArc({x, 964}, 18, start, 180), flatPen(m_theme.ticketBorder, 2));
    }
  }

  void qrPanel() {
    // drawQrMatrix repeats this corner and the side of 252 as its own numbers, so both must move
    // together.
    const QRectF frame(QPointF(168, 1012), QPointF(420, 1264));
    dropShadow(m_painter, frame, 24, kQrFrame, 12);
    fillStroke(m_painter, roundedRect(frame, 24), Qt::white, kQrFrame, 1.2);
    drawQrMatrix(m_painter, m_theme, m_poster.qrData());

    drawText(m_painter, {460, 1026}, {.size = 33, .weight = 800}, m_theme.inkPrimary, text("posterScanQr"),
             456);
    drawText(m_painter, {460, 1080}, {.size = 23, .weight = 500}, m_theme.inkSecondary,
             text("posterShortLinkHint"), 456);
    const QRectF linkBox(QPointF(460, 1132), QPointF(916, 1200));
    fillStroke(m_painter, roundedRect(linkBox, 16), argb(m_theme.linkBoxFill), m_theme.linkBoxBorder, 1.2);
    // 420 is the link box's width of 456 less 18 pixels at each end, matching the text's start at
    // 478.
    const Line link = fitText(m_poster.bareLink(), {.weight = 700, .spacing = 0.4}, 420, 16, 26);
    paintLine(m_painter, link, {478, linkBox.center().y() - link.boxHeight() / 2}, argb(m_theme.linkText));
    drawText(m_painter, {460, 1218}, {.size = 21, .weight = 500}, m_theme.inkMuted, text("posterPlatforms"),
             456);
  }

  QPainter& m_painter;
  const InvitePoster& m_poster;
  const PosterThemeSpec& m_theme;
  const TextMap& m_texts;
};

}  // namespace

// Both the printed code and the link use this value, so the QR code cannot disagree with the text,
// even when a blank code is replaced.
QString InvitePoster::shownCode() const {
  return code.trimmed().isEmpty() ? "VESK" : code.trimmed();
}

QString InvitePoster::bareLink() const {
  return bareInviteLink(domain, shownCode(), fallbackDomain);
}

QImage renderInvitePoster(const InvitePoster& poster) {
  QImage image(kPosterSize, QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  // A new QImage holds uninitialised pixels, so it is cleared before anything is blended onto it.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  // Fixed so that a right-to-left application layout does not affect how the text is laid out at
  // these absolute positions.
  painter.setLayoutDirection(Qt::LeftToRight);
  PosterPainting(painter, poster).paint();
  return image;
}

QByteArray renderInvitePosterPng(const InvitePoster& poster) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!renderInvitePoster(poster).save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace vesk
