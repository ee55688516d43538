// Small operations on lists.
#pragma once

#include <QList>

namespace vesk {

// The elements that pass the test, then the others, each in their old order.
template <class T, class Test>
QList<T> movedToFront(const QList<T>& list, Test test) {
  QList<T> front;
  QList<T> back;
  for (const T& element : list) (test(element) ? front : back).append(element);
  return front + back;
}

}  // namespace vesk
