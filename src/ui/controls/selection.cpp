/*
 * Builds switches, checkboxes, radio tiles, chips, segments and dropdowns that hold no value of
 * their own. Each reads an Observable to draw itself, and a tap only calls the handler. The look
 * changes once the caller has stored the wish and the Observable reports it. mark() animates the
 * change for the three paint functions. flipping() and oneOfSeveral() add the tap and the
 * accessible role.
 */
#include "ui/controls/selection.h"

#include "ui/controls/graphics.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"
#include "ui/overlay/menu.h"
#include "ui/view/animation.h"

namespace vesk {
namespace {

// `on` runs from 0 to 1 while the state changes.
using PaintMark = void (*)(QPainter&, const QRectF&, double on);

void paintSwitch(QPainter& painter, const QRectF& area, double on) {
  Decoration{.fill = colors::surfaceContainerHighest.mixed(colors::primary, on),
             .border = {colors::outline.mixed(colors::primary, on), 1.5},
             .topRadius = area.height(),
             .bottomRadius = area.height()}
      .paint(painter, area);
  // The knob's centre keeps half the height from either end: in an area of 46 by 28 it travels
  // from 14 to 32, and the other way from right to left. Its radius grows from 7 to 10 meanwhile.
  const double along = painter.layoutDirection() == Qt::RightToLeft ? 1 - on : on;
  const double inset = area.height() / 2;
  const double radius = std::lerp(7, 10, on);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors::outline.mixed(colors::onPrimary, on).resolve());
  painter.drawEllipse({std::lerp(area.left() + inset, area.right() - inset, along), area.center().y()},
                      radius, radius);
}

void paintCheckbox(QPainter& painter, const QRectF& area, double on) {
  Decoration{.fill = colors::primary.opacity(on),
             .border = {colors::outline.mixed(colors::primary, on), 2},
             .topRadius = 5,
             .bottomRadius = 5}
      .paint(painter, area);
  // The check mark is painted in the off state too, fully transparent, and fades in with the fill.
  paintIcon(painter, icons::check, area.adjusted(1, 1, -1, -1), colors::onPrimary.opacity(on).resolve());
}

void paintRadio(QPainter& painter, const QRectF& area, double on) {
  painter.setPen(QPen(colors::outline.mixed(colors::primary, on).resolve(), 2));
  // Inset by half the pen's width, so that the ring stays inside the area.
  painter.drawEllipse(area.adjusted(1, 1, -1, -1));
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors::primary.resolve());
  painter.drawEllipse(area.center(), 5 * on, 5 * on);
}

// Only draws. The callers put the tap on the view around it, so that a whole tile responds.
View mark(PaintMark paint, const Observable<bool>& on) {
  // The paint function also tells the size: 46 by 28 for a switch, 20 by 20 for the others.
  const View holder = stack().size(paint == paintSwitch ? 46 : 20, paint == paintSwitch ? 28 : 20);
  const auto amount = animated(holder, [on] { return on.get() ? 1.0 : 0.0; }, 150ms);
  return detail::holding(holder.element(), canvas([=](QPainter& painter, const QRectF& area) {
                           // Multiplied rather than set, to keep an opacity that the painter
                           // already has.
                           if (!holder.element()->isEnabled()) painter.setOpacity(painter.opacity() * 0.38);
                           paint(painter, area, amount.get());
                         }));
}

View flipping(View view, const Observable<bool>& on, const OnChange<bool>& onChange) {
  // The value is read at the moment of the tap, not when the view is built, so the wish is the
  // opposite of what holds then.
  return view.checkedWhile(on, QAccessible::CheckBox).onTap([on, onChange] { onChange(!on.get()); });
}

View oneOfSeveral(View view, const Observable<bool>& selected, const Action& onSelect) {
  return view.checkedWhile(selected, QAccessible::RadioButton).onTap([selected, onSelect] {
    // Choosing the selected entry again is not reported.
    if (!selected.get()) onSelect();
  });
}

Observable<Color> either(const Observable<bool>& condition, Color yes, Color no) {
  // Copies its arguments, because the result is read long after this call. Each reading asks the
  // condition again, so the colour follows it.
  return [=] { return condition.get() ? yes : no; };
}

View face(const Choice& choice) {
  return row(choice.icon ? icon(*choice.icon, 16) : View(), text(choice.label).maxLines(1))
      .spacing(6)
      .justify(Justify::center);
}

}  // namespace

View toggle(Observable<bool> on, OnChange<bool> onChange) {
  // The padding belongs to the tap area, which becomes 54 by 36 around the mark.
  return flipping(stack(mark(paintSwitch, on)).padding(4).round().hug(), on, onChange);
}

View checkbox(Observable<bool> on, OnChange<bool> onChange) {
  return flipping(stack(mark(paintCheckbox, on)).size(36).round(), on, onChange);
}

View switchTile(ListTile tile, Observable<bool> on, OnChange<bool> onChange) {
  // A trailing view that the tile already has stays, in front of the mark.
  tile.trailing = row(tile.trailing, mark(paintSwitch, on)).spacing(8);
  return flipping(listTile(std::move(tile)), on, onChange);
}

View checkboxTile(ListTile tile, Observable<bool> on, OnChange<bool> onChange) {
  tile.trailing = row(tile.trailing, mark(paintCheckbox, on)).spacing(8);
  return flipping(listTile(std::move(tile)), on, onChange);
}

View radioTile(ListTile tile, Observable<bool> selected, Action onSelect) {
  tile.leading = row(mark(paintRadio, selected), tile.leading).spacing(16);
  return oneOfSeveral(listTile(std::move(tile)).minHeight(48), selected, onSelect);
}

// Unlike a radio tile, it runs its action on every tap, selected or not, so the caller can use it
// to clear a filter as well.
View chip(Text label, Observable<bool> selected, Action action, std::optional<Icon> symbol) {
  return face({std::move(label), symbol})
      .font(13, 600)
      .padding(14, 0)
      .height(34)
      .round()
      .hug()
      .color(either(selected, colors::primary, colors::onSurfaceVariant))
      .background(either(selected, colors::primary.opacity(0.12), {}))
      .border(either(selected, colors::primary.opacity(0.5), colors::outlineVariant))
      .checkedWhile(selected, QAccessible::Button)
      .onTap(std::move(action));
}

View segmented(QList<Choice> choices, Observable<int> selected, OnChange<int> onChange,
               SegmentedOptions options) {
  Views segments;
  for (int index = 0; index < choices.size(); ++index) {
    // Each segment compares its own index, so an index outside the list leaves them all unchosen.
    const Observable<bool> chosen = [=] { return selected.get() == index; };
    const View segment = face(choices[index]).padding(12, 0).height(34).radius(9).expand();
    if (options.raised) {
      // The result is not stored: these calls change the segment itself, which is added to the row
      // below.
      segment.color(either(chosen, colors::onSurface, colors::onSurfaceVariant))
          .weight([chosen] { return chosen.get() ? 700 : 500; })
          .background(either(chosen, colors::surface, {}))
          .shadow([chosen] {
            // The unchosen state returns a transparent shadow, since the function has to give one
            // in either case.
            return chosen.get() ? Shadow{colors::black.opacity(0.08), 6, 1} : Shadow{Color(), 0, 0};
          });
    } else {
      segment.color(either(chosen, colors::onPrimary, colors::onSurfaceVariant))
          .background(either(chosen, colors::primary, {}));
    }
    const Action tap = [=] { onChange(index); };
    // oneOfSeveral() swallows a tap on the chosen segment, so a caller who wants to hear of it
    // gets the plain handler.
    segments.append(options.reportsChosen ? segment.checkedWhile(chosen, QAccessible::RadioButton).onTap(tap)
                                          : oneOfSeveral(segment, chosen, tap));
  }
  // The outer radius of 12 is the segments' 9 plus the padding of 3, which keeps the corners
  // concentric.
  return row(segments).font(13, 600).spacing(2).padding(3).radius(12).background(
      colors::surfaceContainerHigh);
}

View dropdown(QList<Choice> choices, Observable<int> selected, OnChange<int> onChange) {
  // value() gives a default Choice for an index outside the list, such as -1, where operator[]
  // would be out of bounds.
  const View box = row(text([=] { return choices.value(selected.get()).label.get(); }).maxLines(1),
                       icon(icons::expandMore, 20).color(colors::onSurfaceVariant))
                       .justify(Justify::spaceBetween)
                       .spacing(8)
                       .padding(16, 0, 10, 0)
                       .height(44)
                       .radius(12)
                       .border(colors::outlineVariant);
  box.element()->role = QAccessible::ButtonMenu;
  return box.onTap([=] {
    // The entries are made anew at each tap, so the marked one is the selection of that moment.
    QList<MenuItem> items;
    for (int index = 0; index < choices.size(); ++index) {
      items.append(
          {choices[index].label, choices[index].icon, [=] { onChange(index); }, index == selected.get()});
    }
    showMenu(box, items);
  });
}

}  // namespace vesk
