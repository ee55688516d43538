// The keyboard goes through controls in the order in which they were declared, whenever they were built.
#pragma once

#include <QWidget>

class QKeyEvent;

namespace vesk {

QList<QWidget*> focusStops(const QWidget& scope);

// To the next or previous stop inside `scope`, around its ends.
void moveFocus(QWidget& scope, bool forward);

// For onKey(): Up and Down take the keyboard to the control before and after, as Shift+Tab and Tab do.
bool tabByVerticalArrows(const QKeyEvent& event);

// The stop inside `scope` nearest to `from` in the direction of an arrow key, or none.
QWidget* nearestStop(const QWidget& scope, const QWidget& from, int arrow);

}  // namespace vesk
