// Views that arrange other views. Their arguments are views, widgets, or lists of views.
#pragma once

#include "ui/view/view.h"

namespace vesk {

using Views = QList<View>;

namespace detail {

View fill(Element* container, const Views& items);
Element* flex(Qt::Orientation axis);
Element* table();
Element* wrap();
Element* grid(Observable<int> columns);

template <class... Items>
View holding(Element* container, const Items&... items) {
  Views all;
  (all.append(items), ...);
  return fill(container, all);
}

}  // namespace detail

// Side by side, centred vertically. When they do not fit, the widest give way and their texts wrap.
template <class... Items>
View row(const Items&... items) {
  return detail::holding(detail::flex(Qt::Horizontal), items...);
}

// One below the other, stretched to its width.
template <class... Items>
View column(const Items&... items) {
  return detail::holding(detail::flex(Qt::Vertical), items...);
}

// A column whose rows of weighted items line up: each column is as wide as the widest word in it needs,
// while the row has room for all of them.
template <class... Items>
View table(const Items&... items) {
  return detail::holding(detail::table(), items...);
}

// On top of each other. An item fills it, unless it is placed with at().
template <class... Items>
View stack(const Items&... items) {
  return detail::holding(new Element, items...);
}

// A row that goes on in the next line.
template <class... Items>
View wrap(const Items&... items) {
  return detail::holding(detail::wrap(), items...);
}

// Cells of equal width, each line as high as its highest.
template <class... Items>
View grid(Observable<int> columns, const Items&... items) {
  return detail::holding(detail::grid(std::move(columns)), items...);
}

View center(View content);
View gap(int pixels);
View stretch(int flex = 1);

// Built again whenever a state changes that `build` itself read. It may return {} for nothing.
View dynamic(std::function<View()> build);

// Built again when its own width crosses `threshold`. The last layout of a turn decides, so that a width
// which crosses and comes back within one turn leaves it as it is.
View responsive(int threshold, std::function<View(bool wide)> build);
// Built again when `wideAt` its own width gives another answer, the last layout of a turn deciding. Whatever
// else `wideAt` reads is weighed at the next layout, so that a change and the width that comes with it are
// taken together.
View responsive(std::function<bool(int width)> wideAt, std::function<View(bool wide)> build);

// Built again for each width that it is given, as for a view that grows with the room.
View byWidth(std::function<View(int width)> build);

// The first of `choices` that has room for every word at its width, or else the last.
View firstFitting(const Views& choices);

// A view for each of `values`, to hand to a container.
template <class Values, class Build>
Views each(const Values& values, Build build) {
  Views views;
  for (const auto& value : values) views.append(build(value));
  return views;
}

}  // namespace vesk
