// Small operations on lists.
#pragma once

#include <QList>
#include <list>

namespace vesk {

// The elements that pass the test, then the others, each in their old order.
template <class T, class Test>
QList<T> movedToFront(const QList<T>& list, Test test) {
  QList<T> front;
  QList<T> back;
  for (const T& element : list) (test(element) ? front : back).append(element);
  return front + back;
}

// Equal elements keep their order. (std::stable_sort does not compile cleanly with every standard library.)
template <class T, class Less>
QList<T> stablySorted(const QList<T>& list, Less less) {
  std::list<T> sorted(list.begin(), list.end());
  sorted.sort(less);
  return {sorted.begin(), sorted.end()};
}

// The list, and after it each element of `more` that it does not hold yet. Its own repeats stay.
template <class T>
QList<T> withMissingAppended(QList<T> list, const QList<T>& more) {
  for (const T& element : more) {
    if (!list.contains(element)) list.append(element);
  }
  return list;
}

}  // namespace vesk
