// Views that keep pages alive while others show.
#pragma once

#include "ui/layout/layout.h"
#include "ui/router/router.h"

namespace vesk {

// The last page of a branch, above those that lead to it. A page comes and goes with its route's transition.
View pageStack(Observable<RouteStack> routes, std::function<View(const RouteMatch&)> build);

// Built when it is first shown, and only hidden after that.
View keptPage(Observable<bool> shown, std::function<View()> build);

// Built again when `key` has another value, and for nothing else that `build` reads.
template <class T, class Build>
View rebuiltFor(Observable<T> key, Build build) {
  const State<T> value(untracked([&] { return key.get(); }));
  const View holder = dynamic([value, build] {
    const T now = value.get();
    return untracked([&] { return build(now); });
  });
  holder.element()->bind(std::move(key), [value](const T& now) { value.set(now); });
  return holder;
}

}  // namespace vesk
