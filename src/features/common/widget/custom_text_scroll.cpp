/*
 * Draws a single line of text and, if it is wider than its box, moves it to its end and back in a
 * loop. Each resize updates the known width, from which the overflow and then the length of a run
 * are worked out anew.
 */
#include "features/common/widget/custom_text_scroll.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/kit.h"

namespace vesk {
namespace {

constexpr double kPixelsPerSecond = 30;
constexpr double kPauseSeconds = 2;

// Length of a whole run, there and back with a pause at each end. An overflow of 60 gives 2 * (60
// / 30 + 2) = 8 seconds.
double runSeconds(int overflow) {
  return 2 * (overflow / kPixelsPerSecond + kPauseSeconds);
}

View movingLine(const QString& line, const TextStyle& style, int overflow) {
  const View host = stack();
  const double seconds = runSeconds(overflow);
  // A text that fits, or a theme without motion, gets a constant phase of 0, so the line rests at
  // its start and no animation runs.
  const Observable<double> phase =
      overflow > 0 && AppTheme::hasMotion() ? looping(host, Duration(qint64(seconds * 1e6))) : 0.0;
  const View words = canvas([=](QPainter& painter, const QRectF& area) {
    const double offset = textScrollOffset(overflow, phase.get() * seconds);
    painter.setFont(style.font());
    painter.drawText(area.adjusted(-offset, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine, line);
  });
  host.element()->add(words.element());
  return host;
}

}  // namespace

double textScrollOffset(int overflow, double seconds) {
  const double half = runSeconds(overflow) / 2;
  // With an overflow of 60 each half lasts 4 seconds. After 1 second the text has moved 30; after
  // 3 the minimum holds it at 60, which makes the pause. At 5 seconds the second half has run for
  // 1, giving 60 - 30 = 30 on the way back.
  const double moved = std::min<double>(overflow, std::fmod(seconds, half) * kPixelsPerSecond);
  return seconds < half ? moved : overflow - moved;
}

View customTextScroll(const Text& content, const TextStyle& style) {
  // Unbounded until the first resize, so the text does not count as too wide before its box has a
  // size.
  const State<int> width(kUnbounded);
  const View box = dynamic([=] {
    const int needed = QFontMetrics(style.font()).horizontalAdvance(content.get());
    return movingLine(content.get(), style, std::max(0, needed - width.get()));
  });
  return box.style(style)
      .height(style.linePixels())
      .fullWidth()
      .accessibleName(content)
      .onEvent(QEvent::Resize, [=](QEvent&) {
        width.set(box.element()->width());
        return false;
      });
}

}  // namespace vesk
