// A list of any length inside a scroll view: only the rows that show are built.
#pragma once

#include "ui/layout/layout.h"

namespace vesk {

namespace detail {

View lazyRows(Observable<QList<int>> heights, std::function<View(int index)> build);

}  // namespace detail

// `heightOf` is a number, or a function of an item. A row is built again only when its item has changed.
template <class T, class Height, class Build>
View lazyColumn(Observable<QList<T>> model, Height heightOf, Build build) {
  const State<QList<T>> items;
  const View list = stack();
  watch(list.element(), [items, model] { items.set(model.get()); });

  const auto heights = [items, heightOf] {
    QList<int> all;
    for ([[maybe_unused]] const T& item : items.get()) {
      if constexpr (std::integral<Height>) {
        all.append(heightOf);
      } else {
        all.append(heightOf(item));
      }
    }
    return all;
  };
  const auto buildRow = [items, build](int index) {
    const State<std::optional<T>> item;
    const View holder = stack();
    watch(holder.element(),
          [=] { item.set(index < items.get().size() ? std::optional(items.get()[index]) : std::nullopt); });
    return detail::holding(holder.element(),
                           dynamic([item, build] { return item.get() ? build(*item.get()) : View(); }));
  };
  return detail::holding(list.element(), detail::lazyRows(heights, buildRow));
}

template <class T, class Height, class Build>
View lazyColumn(const State<QList<T>>& model, Height heightOf, Build build) {
  return lazyColumn(Observable<QList<T>>(model), std::move(heightOf), std::move(build));
}

}  // namespace vesk
