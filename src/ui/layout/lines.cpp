// The containers that break their items into lines: wrap() and grid().
#include "ui/layout/layout.h"

namespace vesk {
namespace {

// Measuring and arranging both go through slotsFor(), so the size asked for and the places given
// follow the same rules for breaking lines.
class Lines : public Element {
public:
  Lines() { arrangement.spacing = 8; }

  int columns = 0;  // None: every item has its own width.

protected:
  QSize measureContent(int maxWidth) override {
    QSize size(0, 0);
    // Packed at the start, the slots hold no spare room, and the gap that slotsFor() adds after
    // the last line is not counted.
    for (const auto& [item, slot] : slotsFor(maxWidth, Justify::start)) {
      size = size.expandedTo({slot.x() + slot.width(), slot.y() + slot.height()});
    }
    return {columns > 0 ? maxWidth : size.width(), size.height()};
  }

  // Cells of equal width need as much for each as the widest item.
  int leastContentWidth() override {
    const int widest = Element::leastContentWidth();
    return columns > 0 ? columns * widest + (columns - 1) * arrangement.spacing : widest;
  }

  void arrange(const QRect& area) override {
    for (const auto& [item, slot] : slotsFor(area.width(), arrangement.justify)) {
      placeItem(item, slot.translated(area.topLeft()));
    }
  }

private:
  using Slots = QList<std::pair<Element*, QRect>>;

  QList<Slots> breakLines(int width) const {
    const int space = arrangement.spacing;
    QList<Slots> lines;
    int x = 0;
    for (Element* item : items()) {
      // The gaps come off before the width is split, rounded down: 300 in three columns with gaps
      // of 8 gives 308 / 3 - 8 = 94 for each.
      const int cell = columns > 0 ? (width + space) / columns - space : width;
      QSize size = item->measure(cell);
      if (columns > 0) size.setWidth(cell);
      // `x` already counts the gap after the last item. In a width of 100 with gaps of 8, two
      // items of 40 end at 88, and one of 20 would reach 96 + 20 = 116, so it starts a new line. A
      // line is added only just before its first item, so none is empty.
      if (lines.isEmpty() || (columns > 0 ? lines.last().size() == columns : x + size.width() > width)) {
        lines.emplaceBack();
        x = 0;
      }
      lines.last().append({item, QRect({x, 0}, size)});
      x += size.width() + space;
    }
    return lines;
  }

  Slots slotsFor(int width, Justify justify) const {
    Slots all;
    int y = 0;
    for (const Slots& line : breakLines(width)) {
      int height = 0;
      for (const auto& [item, slot] : line) height = std::max(height, slot.height());
      // QRect::right() is the last pixel inside, hence the 1.
      const int spare = width - line.last().second.right() - 1;
      const int shift = justify == Justify::center ? spare / 2 : justify == Justify::end ? spare : 0;
      // Space between the items of a line of one item leaves it at the start.
      const int between =
          justify == Justify::spaceBetween && line.size() > 1 ? spare / int(line.size() - 1) : 0;
      for (int index = 0; auto [item, slot] : line) {
        // Grid cells take the full height of their line; the items of a wrap() keep theirs and are
        // centred in it.
        if (columns > 0) slot.setHeight(height);
        all.append({item, slot.translated(shift + between * index++, y + (height - slot.height()) / 2)});
      }
      y += height + arrangement.spacing;
    }
    return all;
  }
};

}  // namespace

Element* detail::wrap() {
  return new Lines;
}

Element* detail::grid(Observable<int> columns) {
  auto* lines = new Lines;
  lines->bind(std::move(columns), [lines](int count) {
    // Zero columns would mean a wrap() here.
    lines->columns = std::max(1, count);
    lines->invalidate();
  });
  return lines;
}

}  // namespace vesk
