/*
 * Draws rings, bars and placeholders from a value between 0 and 1. indicator() sets up a holder
 * with the colour and the accessible role, and a canvas in it that hands the current value to a
 * paint function. The value is either a phase that loops, from every(), or a fraction followed
 * smoothly, from towards(). The public functions differ mainly in the geometry that they derive
 * from it.
 */
#include "ui/controls/progress.h"

#include "ui/controls/graphics.h"
#include "ui/layout/layout.h"
#include "ui/view/animation.h"

#include <numbers>

namespace vesk {
namespace {

using Paint = std::function<void(QPainter&, const QRectF&, double value)>;

// `valueFor` is a function because the animation needs a widget to belong to, and the holder
// exists only from here on.
View indicator(const std::function<Observable<double>(QWidget*)>& valueFor, Paint paint) {
  const View holder = stack().color(colors::primary);
  holder.element()->role = QAccessible::ProgressBar;
  return detail::holding(holder.element(), canvas([value = valueFor(holder), paint = std::move(paint)](
                                                      QPainter& painter, const QRectF& area) {
                           paint(painter, area, std::clamp(value.get(), 0.0, 1.0));
                         }));
}

auto every(Duration period) {
  return [period](QWidget* widget) { return looping(widget, period); };
}

auto towards(Observable<double> fraction) {
  return [fraction](QWidget* widget) { return animated(widget, fraction, 300ms); };
}

QColor trackOf(QColor ink) {
  // Scales the ink's own opacity, so a half transparent ink gives a track of 0.08.
  ink.setAlphaF(ink.alphaF() * 0.16F);
  return ink;
}

// In turns, clockwise from the top.
void paintArc(QPainter& painter, const QRectF& area, const QColor& ink, double stroke, double start,
              double sweep) {
  painter.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap));
  // The pen straddles its line, so half the stroke would fall outside the area. Qt counts
  // sixteenths of a degree, 5760 to a turn, counter-clockwise from three o'clock. A start of 0
  // becomes 1440, the top, and the negative sweep runs clockwise.
  const double inset = stroke / 2;
  painter.drawArc(area.adjusted(inset, inset, -inset, -inset), qRound((0.25 - start) * 5760),
                  qRound(-sweep * 5760));
}

void paintBar(QPainter& painter, const QRectF& area, double from, double to) {
  const Decoration pill{.topRadius = area.height(), .bottomRadius = area.height()};
  // From right to left the bar is mirrored: 0 to 0.3 is drawn from 0.7 to 1.
  const double left = painter.layoutDirection() == Qt::RightToLeft ? 1 - to : from;
  painter.fillPath(pill.shape(area), trackOf(painter.pen().color()));
  painter.fillPath(
      pill.shape({area.x() + left * area.width(), area.y(), (to - from) * area.width(), area.height()}),
      painter.pen().color());
}

}  // namespace

View spinner(int side, double stroke) {
  const auto paint = [stroke](QPainter& painter, const QRectF& area, double phase) {
    // The arc grows from 0.1 of a turn at phase 0 to 0.7 at 0.5 and shrinks again. Its middle
    // makes two whole turns meanwhile, so the end of a loop meets its start without a jump.
    const double sweep = 0.4 - 0.3 * std::cos(2 * std::numbers::pi * phase);
    paintArc(painter, area, painter.pen().color(), stroke, 2 * phase - sweep / 2, sweep);
  };
  return indicator(every(1600ms), paint).size(side);
}

View progressRing(Observable<double> fraction, int side, double stroke) {
  const auto paint = [stroke](QPainter& painter, const QRectF& area, double done) {
    const QColor ink = painter.pen().color();
    paintArc(painter, area, trackOf(ink), stroke, 0, 1);
    // Round caps could leave a dot at zero.
    if (done > 0) paintArc(painter, area, ink, stroke, 0, done);
  };
  return indicator(towards(std::move(fraction)), paint).size(side);
}

View progressBar(Observable<double> fraction, int thickness) {
  const auto paint = [](QPainter& painter, const QRectF& area, double done) {
    paintBar(painter, area, 0, done);
  };
  return indicator(towards(std::move(fraction)), paint).height(thickness).fullWidth();
}

View busyBar(int thickness) {
  const auto paint = [](QPainter& painter, const QRectF& area, double phase) {
    // The piece grows in at the start, spans 0.3 to 0.7 at phase 0.5, and shrinks away at the end.
    // Both ends of the loop are empty, which hides the restart.
    paintBar(painter, area, std::max(0.0, phase * 1.4 - 0.4), std::min(1.0, phase * 1.4));
  };
  return indicator(every(1400ms), paint).height(thickness).fullWidth();
}

View skeleton(int width, int height) {
  return stack().size(width, height).radius(8).background(colors::hint.opacity(0.16));
}

View shimmerSkeleton(int width, int height) {
  const auto paint = [](QPainter& painter, const QRectF& area, double phase) {
    const Color clear = colors::secondary.opacity(0);
    // The band is as wide as the area. It lies just before it at phase 0, covers it at 0.5 and has
    // left it at 1.
    const Gradient sweep{{clear, colors::secondary.opacity(0.35), clear}, {2 * phase - 1, 0}, {2 * phase, 0}};
    Decoration{.gradient = sweep, .topRadius = 8, .bottomRadius = 8}.paint(painter, area);
  };
  return detail::holding(skeleton(width, height).element(), indicator(every(1200ms), paint));
}

}  // namespace vesk
