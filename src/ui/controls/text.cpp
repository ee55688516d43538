/*
 * Draws text and rich text through one element, Label, which holds a list of spans; plain strings
 * and runs are mapped to spans first. Measuring typesets for a trial width and throws the result
 * away, while arrange() typesets for the width granted and keeps the lines. Painting, origin() and
 * placeLinks() read those kept lines and so depend on an arrangement having been made. All heights
 * are counted in multiples of linePixels(), so measuring, line positions and link boxes agree.
 */
#include "ui/controls/text.h"

#include "core/utils/text_direction.h"
#include "ui/layout/layout.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace vesk {
namespace {

// Digits, spaces and punctuation do not count, so a text made of them alone is treated as left to
// right.
bool hasRightToLeftLetters(const QString& content) {
  return std::ranges::any_of(content, [](QChar letter) {
    return letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL;
  });
}

class Label : public Element {
public:
  Label(Observable<QList<Span>> spans, LinkHandler onLink) : m_onLink(std::move(onLink)) {
    role = QAccessible::StaticText;
    bind(std::move(spans), [this](const QList<Span>& now) {
      // Stores the new spans and compares the old ones in one step; equal spans cost no new
      // layout.
      if (std::exchange(m_spans, now) == now) return;
      invalidate();
      // A new text of the same size gets no new arrangement, so it is set in its present place now.
      if (m_lines) arrange(contentRect());
      update();
    });
  }

  QString ownText() const override {
    QString whole;
    for (const Span& span : m_spans) whole += span.text;
    return whole;
  }

protected:
  QSize measureContent(int maxWidth) override {
    const auto lines = typeset(maxWidth);
    double widest = 0;
    for (int line = 0; line < lines->lineCount(); ++line)
      widest = std::max(widest, lines->lineAt(line).naturalTextWidth());
    // Rounded up, so that a label given just the width it asked for does not wrap its last word.
    return {qCeil(widest), lines->lineCount() * linePixels(inheritedStyle())};
  }

  // The widest word. A text kept to one line gives way with an ellipsis instead.
  int leastContentWidth() override {
    const TextStyle look = inheritedStyle();
    if (look.maxLines == 1) return 0;
    // QTextLayout breaks a line at the separator character, not at '\n'. One character replaces
    // one, so the span offsets in formats() still hold.
    const QString content = ownText().replace('\n', QChar::LineSeparator);
    QTextLayout words(content, look.font());
    QTextOption option = optionFor(content, Align::start);
    // The usual mode of optionFor() may break inside a word, which at zero width would measure
    // letters instead of words.
    option.setWrapMode(QTextOption::WordWrap);
    words.setTextOption(option);
    words.setFormats(formats(look));
    words.beginLayout();
    double widest = 0;
    for (QTextLine line = words.createLine(); line.isValid(); line = words.createLine()) {
      // No width at all forces a break at every chance, so each line holds one unbreakable piece
      // and the widest is the answer.
      line.setLineWidth(0);
      widest = std::max(widest, line.naturalTextWidth());
    }
    words.endLayout();
    return qCeil(widest);
  }

  void arrange(const QRect& area) override {
    m_lines = typeset(area.width());
    // Comes after the new lines are stored, because the link boxes are taken from them.
    if (m_onLink) placeLinks();
  }

  void paintContent(QPainter& painter) override {
    if (!m_lines) return;
    // Spans carry their colours inside the layout.
    if (!isPlain()) m_lines = typeset(contentRect().width());
    // Colours plain text, for which formats() returns no ranges; a new colour there needs no new
    // layout.
    painter.setPen(foreground().resolve());
    m_lines->draw(&painter, origin());
  }

private:
  // True for a single span with neither style nor link of its own, which is what text() makes.
  bool isPlain() const { return m_spans.size() == 1 && m_spans[0] == Span{m_spans[0].text}; }

  // One pitch serves all lines: a base of 20 with a single span of 28 spaces every line at 28.
  int linePixels(const TextStyle& base) const {
    int pixels = base.linePixels();
    for (const Span& span : m_spans) pixels = std::max(pixels, span.style.over(base).linePixels());
    return pixels;
  }

  QPointF origin() const {
    // Centres the lines in surplus height. When they are taller than the area, the first line
    // stays at the top instead of starting above it.
    const int spare = contentRect().height() - m_lines->lineCount() * linePixels(inheritedStyle());
    return contentRect().topLeft() + QPoint(0, std::max(0, spare / 2));
  }

  QList<QTextLayout::FormatRange> formats(const TextStyle& base) const {
    QList<QTextLayout::FormatRange> ranges;
    int start = 0;
    for (const Span& span : isPlain() ? QList<Span>() : m_spans) {
      const TextStyle link =
          span.link.isEmpty() ? TextStyle() : TextStyle{.weight = 500, .color = colors::primary};
      // The span's own style comes before the look of a link, and that before the inherited style.
      const TextStyle look = span.style.over(link).over(base);
      QTextCharFormat format;
      format.setFont(look.font());
      format.setForeground((isEnabled() ? look.foreground() : colors::disabled).resolve());
      ranges.append({start, static_cast<int>(span.text.size()), format});
      start += span.text.size();
    }
    return ranges;
  }

  // A text keeps its own direction, but is aligned as the interface is.
  QTextOption optionFor(const QString& content, Align align) const {
    const Qt::Alignment side = align == Align::center ? Qt::AlignHCenter
                               : align == Align::end  ? Qt::AlignRight
                                                      : Qt::AlignLeft;
    QTextOption option(QStyle::visualAlignment(layoutDirection(), side));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    // An interface that runs right to left imposes its direction only on texts with such letters;
    // in one that runs left to right, textDirection() decides for them.
    option.setTextDirection(!hasRightToLeftLetters(content) ? Qt::LeftToRight
                            : isRightToLeft()               ? Qt::RightToLeft
                                                            : textDirection(content));
    return option;
  }

  std::unique_ptr<QTextLayout> breakLines(const QString& content, const TextStyle& look, int width) const {
    auto lines = std::make_unique<QTextLayout>(content, look.font());
    lines->setTextOption(optionFor(content, look.align.value_or(Align::start)));
    lines->setFormats(formats(look));
    lines->setCacheEnabled(true);
    lines->beginLayout();
    const int pitch = linePixels(look);
    // The baseline that centres capitals, whichever fonts the line falls back to.
    const int baseline = qRound(pitch * (0.5 + 0.364 * look.fontSize() / look.linePixels()));
    // Stopping at maxLines leaves the remaining text in no line, which is how typeset() notices
    // that something was cut.
    for (int index = 0; index < look.maxLines.value_or(kUnbounded); ++index) {
      QTextLine line = lines->createLine();
      if (!line.isValid()) break;
      line.setLineWidth(width);
      // Taking off each line's own ascent keeps the baselines one pitch apart, even where a
      // fallback font is taller.
      line.setPosition({0, index * pitch + baseline - line.ascent()});
    }
    lines->endLayout();
    return lines;
  }

  // Typesets once, and a second time with an ellipsis if the last line ends before the text does.
  std::unique_ptr<QTextLayout> typeset(int width) const {
    const TextStyle look = inheritedStyle();
    const QString content = ownText().replace('\n', QChar::LineSeparator);
    auto lines = breakLines(content, look, width);
    if (lines->lineCount() == 0) return lines;
    const QTextLine last = lines->lineAt(lines->lineCount() - 1);
    if (last.textStart() + last.textLength() >= content.size()) return lines;
    // Starts at the last visible line. Separators become spaces, as a break in here would end that
    // line early.
    const QString rest = content.mid(last.textStart()).replace(QChar::LineSeparator, ' ');
    const QString cut = QFontMetricsF(look.font()).elidedText(rest, Qt::ElideRight, width - 1);
    return breakLines(content.left(last.textStart()) + cut, look, width);
  }

  // A control lies over each line of each link.
  void placeLinks() {
    // Controls are reused in text order from one arrangement to the next; those beyond the used
    // count are deleted at the end.
    int used = 0;
    int start = 0;
    for (const Span& span : m_spans) {
      const int end = start + static_cast<int>(span.text.size());
      for (int index = 0; !span.link.isEmpty() && index < m_lines->lineCount(); ++index) {
        const QTextLine line = m_lines->lineAt(index);
        // The part of the span on this line. A link over characters 10 to 30, with a line break at
        // 20, gets two boxes: 10 to 20 and 20 to 30.
        const int from = std::max(start, line.textStart());
        const int to = std::min(end, line.textStart() + line.textLength());
        if (from >= to) continue;
        const int pitch = linePixels(inheritedStyle());
        const QRectF box(QPointF(line.cursorToX(from), index * pitch),
                         QPointF(line.cursorToX(to), (index + 1) * pitch));
        if (used == m_links.size()) attach(m_links.emplaceBack(stack().radius(4).element()));
        Element* link = m_links[used++];
        link->role = QAccessible::Link;
        View(link).onTap([this, address = span.link] { m_onLink(address); });
        link->setAccessibleName(span.text);
        // Only the piece that holds the start of the link takes the Tab key, so a link broken over
        // several lines is a single stop.
        link->setFocusPolicy(from == start ? Qt::TabFocus : Qt::NoFocus);
        // In right-to-left text the end lies left of the start, and normalized() turns such a box
        // round.
        link->setGeometry(box.normalized().translated(origin()).toAlignedRect().adjusted(-2, 0, 2, 0));
      }
      start = end;
    }
    while (m_links.size() > used) delete m_links.takeLast();
  }

  QList<Span> m_spans;
  LinkHandler m_onLink;
  // Null until the first arrange(); measuring does not fill it.
  std::unique_ptr<QTextLayout> m_lines;
  QList<Element*> m_links;
};

}  // namespace

View text(Text content) {
  return new Label(content.map([](const QString& whole) { return QList<Span>{{whole}}; }), {});
}

View text(Text content, Type type) {
  return text(std::move(content)).style(type);
}

View richText(Observable<QList<Span>> spans, LinkHandler onLink) {
  return new Label(std::move(spans), std::move(onLink));
}

View richText(Observable<QList<TextRun>> runs, LinkHandler onLink) {
  const auto toSpans = [](const QList<TextRun>& all) {
    QList<Span> spans;
    // Runs bring no style, so a linked one gets its look from formats().
    for (const TextRun& run : all) spans.append({.text = run.text, .link = run.link});
    return spans;
  };
  return new Label(runs.map(toSpans), std::move(onLink));
}

}  // namespace vesk
