/*
 * Draws a slider and turns mouse and keys into values. Inside, a position is a fraction from 0 to
 * 1, and `min` and `max` come in only where a value enters or leaves. A press, a drag or a key
 * ends in choose(), which reports the wish without moving the knob. The knob moves when the bound
 * value changes.
 */
#include "ui/controls/selection.h"

#include "ui/controls/text.h"
#include "ui/layout/layout.h"

#include <QKeyEvent>
#include <QPainter>

namespace vesk {
namespace {

// The track starts this far from each side, which leaves room for the halo around the knob at
// either end.
constexpr int kHalo = 18;
constexpr int kFreeSteps = 20;  // For the arrow keys, where there are no divisions.

class Track : public Element {
public:
  Track(Observable<double> value, OnChange<double> onChange, SliderOptions options)
      : m_onChange(std::move(onChange)), m_options(std::move(options)) {
    role = QAccessible::Slider;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    bind(std::move(value), [this](double now) {
      // With min 10 and max 20, a value of 15 gives 0.5. The two bounds must differ, as their
      // distance is the divisor.
      m_fraction = std::clamp((now - m_options.min) / (m_options.max - m_options.min), 0.0, 1.0);
      update();
    });
  }

protected:
  void paintContent(QPainter& painter) override {
    const Color ink = isEnabled() ? colors::primary : colors::disabled;
    const auto stroke = [&](double from, double to, Color color, double thickness) {
      painter.setPen(QPen(color.resolve(), thickness, Qt::SolidLine, Qt::RoundCap));
      // A point drawn with a round cap is a disc as wide as the pen; the knob and the halo are
      // made this way.
      from == to ? painter.drawPoint(pointAt(from)) : painter.drawLine(pointAt(from), pointAt(to));
    };
    stroke(0, 1, ink.opacity(0.16), 6);
    stroke(0, m_fraction, ink, 6);
    if (hasFocus() || underMouse())
      stroke(m_fraction, m_fraction, ink.opacity(hasFocus() ? 0.22 : 0.1), 2 * kHalo);
    stroke(m_fraction, m_fraction, ink, 20);
  }

  // A press moves to the pointer at once. Without mouse tracking, further moves arrive only while
  // a button is held.
  void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }

  void mouseMoveEvent(QMouseEvent* event) override {
    // At a width of 236 the track is 200 long, and x = 118 gives 0.5. The max() avoids a division
    // by zero in a very narrow widget.
    const double fraction = (event->position().x() - kHalo) / std::max(1, width() - 2 * kHalo);
    choose(isRightToLeft() ? 1 - fraction : fraction);
  }

  void keyPressEvent(QKeyEvent* event) override {
    // With 4 divisions a key moves by 0.25, without any by 0.05. The sign turns from right to
    // left, so Left then raises the value.
    const double step =
        (isRightToLeft() ? -1.0 : 1.0) / (m_options.divisions > 0 ? m_options.divisions : kFreeSteps);
    switch (event->key()) {
      case Qt::Key_Left: return choose(m_fraction - step);
      case Qt::Key_Right: return choose(m_fraction + step);
      case Qt::Key_Home: return choose(0);
      case Qt::Key_End: return choose(1);
      default: event->ignore();
    }
  }

private:
  QPointF pointAt(double fraction) const {
    return {std::lerp(kHalo, width() - kHalo, isRightToLeft() ? 1 - fraction : fraction), height() / 2.0};
  }

  void choose(double fraction) const {
    // With 4 divisions 0.6 becomes 2 / 4 = 0.5, which is 5 between 0 and 10. The clamp below
    // catches positions beyond the ends.
    if (m_options.divisions > 0) fraction = std::round(fraction * m_options.divisions) / m_options.divisions;
    runAction(this,
              [&] { m_onChange(std::lerp(m_options.min, m_options.max, std::clamp(fraction, 0.0, 1.0))); });
  }

  OnChange<double> m_onChange;
  SliderOptions m_options;
  double m_fraction = 0;
};

}  // namespace

View slider(Observable<double> value, OnChange<double> onChange, SliderOptions options) {
  const View track = View(new Track(value, std::move(onChange), options)).height(2 * kHalo + 4).fullWidth();
  if (!options.label) return track;
  // Digits of equal width and a minimum width keep the track from changing its length as the label
  // changes.
  const View whole = row(track.expand(), text(value.map(options.label), Type::label).tabular().minWidth(72));
  whole.element()->setFocusProxy(track);
  return whole;
}

}  // namespace vesk
