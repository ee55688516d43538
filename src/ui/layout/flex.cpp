/*
 * Lays out rows, columns and tables. For the main axis, Flex takes the natural lengths of its
 * items, lets squeeze() cut them when they exceed the room and share() divide what is left among
 * the weighted ones; arrange() then adds spacing and justification, and slotOf() settles the cross
 * axis. A row measures with the same widths() that it arranges with, so its height fits the widths
 * its items get. A table is a column that first writes common column widths into its rows, which
 * has to happen before they are measured.
 */
#include "ui/layout/layout.h"

#include <numeric>
#include <ranges>

namespace vesk {
namespace {

using Lengths = QList<int>;

int sum(const Lengths& lengths) {
  return std::accumulate(lengths.begin(), lengths.end(), 0);
}

// Cuts the longest lengths down to a common limit, none below its floor, until they fit.
void squeeze(Lengths& lengths, const Lengths& floors, int room) {
  if (sum(lengths) <= room) return;
  const auto limitedTo = [&](int limit) {
    Lengths limited = lengths;
    for (int index = 0; index < limited.size(); ++index) {
      // The floor outranks the limit, and a length already below both is left alone.
      limited[index] = std::min(limited[index], std::max(limit, floors[index]));
    }
    return limited;
  };
  // Searches for the largest limit that fits. Lengths 100, 60 and 20 without floors in a room of
  // 130 end at 55, 55 and 20, because a limit of 56 would need 132.
  int low = 0;
  for (int high = room; low < high;) {
    // Rounding up keeps the search moving: with high one above low, rounding down would pick low
    // again for ever.
    const int middle = (low + high + 1) / 2;
    sum(limitedTo(middle)) <= room ? low = middle : high = middle - 1;
  }
  // If even the floors exceed the room, the limit ends at 0, no item goes below its floor, and the
  // sum stays too large.
  lengths = limitedTo(low);
}

// The flexible items divide what the others leave by their weights. While the floors of all of them fit, one
// whose share falls short of its floor keeps the floor, and the others share the rest.
void share(Lengths& lengths, const QList<Element*>& items, const Lengths& floors, int room) {
  int floorsOfFlexible = 0;
  for (int index = 0; index < items.size(); ++index) {
    if (items[index]->placement.flex == 0) {
      // May leave the room negative when the fixed items are too long; divide() then hands out
      // zeros.
      room -= lengths[index];
    } else {
      floorsOfFlexible += floors[index];
    }
  }
  // Marks the items fixed at their floor, which take no further part in the division by weight.
  QList<bool> held(items.size(), false);
  const auto divide = [&] {
    int shares = 0;
    int left = room;
    for (int index = 0; index < items.size(); ++index) {
      if (items[index]->placement.flex == 0) continue;
      if (held[index]) {
        left -= floors[index];
      } else {
        shares += items[index]->placement.flex;
      }
    }
    for (int index = 0; index < items.size(); ++index) {
      const int flex = items[index]->placement.flex;
      if (flex == 0) continue;
      if (held[index]) {
        lengths[index] = floors[index];
        continue;
      }
      // Divides by the weights still to come, so rounding loses no pixel: 100 over three equal
      // weights gives 33, 33 and 34. The divisor still includes this item's weight and cannot be
      // 0.
      lengths[index] = std::max(0, left) * flex / shares;
      left -= lengths[index];
      shares -= flex;
    }
  };
  divide();
  // The condition does not change inside the loop; the break ends it, at the latest when every
  // flexible item is held. With room 100, equal weights and floors 70 and 10, the first division
  // gives 50 and 50, the second 70 and 30.
  while (floorsOfFlexible <= room) {
    const auto shortOfFloor = [&](qsizetype index) {
      return items[index]->placement.flex > 0 && !held[index] && lengths[index] < floors[index];
    };
    const auto indices = std::views::iota(qsizetype(0), items.size());
    const auto found = std::ranges::find_if(indices, shortOfFloor);
    if (found == indices.end()) break;
    held[*found] = true;
    divide();
  }
}

// Start and stretch both give 0, so a stretched item stopped by its maximum size stays at the
// beginning.
int offsetFor(Align align, int spare) {
  return align == Align::center ? spare / 2 : align == Align::end ? spare : 0;
}

class Flex : public Element {
public:
  explicit Flex(Qt::Orientation axis) : isRow(axis == Qt::Horizontal) {
    if (isRow) arrangement.align = Align::center;
  }

  const bool isRow;
  bool linesUpRows = false;

protected:
  QSize measureContent(int maxWidth) override {
    const QList<Element*> all = items();
    if (!isRow) {
      // Comes first, since the common columns can change how the rows measure.
      lineUpRows();
      return {Element::measureContent(maxWidth).width(), sum(naturalHeights(all, maxWidth)) + gaps(all)};
    }
    const Lengths lengths = widths(all, maxWidth);
    int height = 0;
    for (int index = 0; index < all.size(); ++index) {
      height = std::max(height, all[index]->measure(lengths[index]).height());
    }
    return {sum(lengths) + gaps(all), height};
  }

  int leastContentWidth() override {
    if (!isRow) {
      lineUpRows();
      return Element::leastContentWidth();
    }
    const Lengths uncut = leastWidths(items());
    return sum(uncut) + gaps(items());
  }

  void arrange(const QRect& area) override {
    if (!isRow) lineUpRows();
    const QList<Element*> all = items();
    const Lengths lengths = isRow ? widths(all, area.width()) : heights(all, area.size());
    // Nothing is spare once flexible items have taken the rest, so justification shows only
    // without them. Items that overflow count as 0.
    const int spare = std::max(0, (isRow ? area.width() : area.height()) - sum(lengths) - gaps(all));
    const Justify justify = arrangement.justify;
    int position = justify == Justify::center ? spare / 2 : justify == Justify::end ? spare : 0;
    // A single item has no space between, and the check on the size also keeps the divisor from
    // being 0.
    const int between = justify == Justify::spaceBetween && all.size() > 1 ? spare / (all.size() - 1) : 0;
    for (int index = 0; index < all.size(); ++index) {
      placeItem(all[index],
                slotOf(*all[index], position, lengths[index], area.size()).translated(area.topLeft()));
      position += lengths[index] + arrangement.spacing + between;
    }
  }

private:
  int gaps(const QList<Element*>& all) const {
    return arrangement.spacing * std::max<int>(0, all.size() - 1);
  }

  // Where no word is cut; in a row of a table, as wide as the widest of its column.
  Lengths leastWidths(const QList<Element*>& all) const {
    Lengths uncut;
    for (int index = 0; index < all.size(); ++index) {
      // value() gives 0 past the end of the list, so a row outside a table goes by its items
      // alone.
      uncut.append(std::max(all[index]->leastWidth(), m_columns.value(index)));
    }
    return uncut;
  }

  // Gives every row the least width of each column over all rows, so that weighted items share out each row
  // alike.
  void lineUpRows() {
    if (!linesUpRows) return;
    QList<Flex*> rows;
    Lengths columns;
    for (Element* item : items()) {
      auto* line = dynamic_cast<Flex*>(item);
      // Other items of the table, such as dividers, neither widen the columns nor receive them.
      if (!line || !line->isRow) continue;
      rows.append(line);
      const QList<Element*> cells = line->items();
      columns.resize(std::max(columns.size(), cells.size()));
      for (int index = 0; index < cells.size(); ++index) {
        // Rows with least widths 40, 80 and 60, 50 give the columns 60, 80.
        columns[index] = std::max(columns[index], cells[index]->leastWidth());
      }
    }
    for (Flex* line : rows) {
      // Only a row whose columns changed drops its layout, so a settled table is not laid out
      // afresh on each pass.
      if (std::exchange(line->m_columns, columns) != columns) line->forgetLayout();
    }
  }

  Lengths m_columns;  // In a row of a table: the least width of each of its columns.

  Lengths widths(const QList<Element*>& all, int width) const {
    const int room = std::max(0, width - gaps(all));
    // Half the constant serves as the boundary because a width that began as unbounded may already
    // have lost margins or gaps.
    const bool bounded = width < kUnbounded / 2;
    Lengths lengths;
    Lengths floors;
    for (Element* item : all) {
      const int natural = item->measure(bounded ? width : kUnbounded).width();
      // A flexible item holds on to a third of the row against long neighbours.
      lengths.append(item->placement.flex > 0 ? std::min(natural, room / 3) : natural);
      floors.append(item->placement.minWidth + item->placement.margin.size().width());
    }
    // Words are cut only when the row is too narrow for all of them. Their widths matter only where something
    // must give way, or where weights divide the row.
    const bool crowded = sum(lengths) > room;
    const bool weighed =
        std::ranges::count_if(all, [](Element* item) { return item->placement.flex > 0; }) > 1;
    const Lengths uncut = crowded || weighed ? leastWidths(all) : floors;
    // The first pass stops at the least widths, the second goes on to the hard floors only if that
    // was not enough. Natural widths 90 and 60 with least widths 80 and 40 in a room of 100 become
    // 80 and 40, then 60 and 40.
    squeeze(lengths, uncut, room);
    squeeze(lengths, floors, room);
    // An unbounded row has no remainder to divide, so its items keep their natural widths.
    if (bounded) share(lengths, all, uncut, room);
    return lengths;
  }

  static Lengths naturalHeights(const QList<Element*>& all, int width) {
    Lengths lengths;
    for (Element* item : all) lengths.append(item->measure(width).height());
    return lengths;
  }

  Lengths heights(const QList<Element*>& all, QSize area) const {
    const int room = std::max(0, area.height() - gaps(all));
    Lengths lengths = naturalHeights(all, area.width());
    Lengths floors;
    for (int index = 0; index < all.size(); ++index) {
      // Only flexible items and those that yield height may shrink; the rest keep their natural
      // height even if the column overflows.
      floors.append(all[index]->placement.flex > 0 || all[index]->yieldsHeight() ? 0 : lengths[index]);
    }
    squeeze(lengths, floors, room);
    share(lengths, all, floors, room);
    return lengths;
  }

  QRect slotOf(Element& item, int position, int length, QSize area) const {
    const Placement& wish = item.placement;
    const Align align = wish.align.value_or(arrangement.align);
    // An item that hugs its content ignores stretching asked for by the container, but follows its
    // own alignment.
    const bool stretched = align == Align::stretch && (wish.align || !wish.hugs);
    const QSize most = QSize(wish.maxWidth, wish.maxHeight) + wish.margin.size();
    if (isRow) {
      // Measured at the width just assigned, as wrapped text grows taller when narrower.
      const int height = std::min(area.height(), stretched ? most.height() : item.measure(length).height());
      return {position, offsetFor(align, area.height() - height), length, height};
    }
    const int width = std::min(area.width(), stretched ? most.width() : item.measure(area.width()).width());
    return {offsetFor(align, area.width() - width), position, width, length};
  }
};

class Gap : public Element {
public:
  explicit Gap(int pixels) : m_pixels(pixels) {}

protected:
  QSize measureContent(int) override {
    // The parent is looked up at measuring time: the same gap of 16 is 16 high in a column and 16
    // wide elsewhere.
    const auto* flex = dynamic_cast<Flex*>(parentWidget());
    return flex && !flex->isRow ? QSize(0, m_pixels) : QSize(m_pixels, 0);
  }

private:
  int m_pixels;
};

}  // namespace

View detail::fill(Element* container, const Views& items) {
  for (const View& item : items) {
    // Skipping empty views lets callers write an optional item in place.
    if (item) container->add(item.element());
  }
  return container;
}

Element* detail::flex(Qt::Orientation axis) {
  return new Flex(axis);
}

Element* detail::table() {
  auto* rows = new Flex(Qt::Vertical);
  rows->linesUpRows = true;
  return rows;
}

View center(View content) {
  return stack(content.at(Qt::AlignCenter));
}

View gap(int pixels) {
  return new Gap(pixels);
}

View stretch(int flex) {
  // An empty stack whose weight takes up room, pushing its neighbours apart.
  return stack().expand(flex);
}

}  // namespace vesk
