// The arrow keys move the keyboard to the nearest control in their direction, and at the edge between the
// navigation and the page.
#pragma once

#include <QKeyEvent>

class QWidget;

namespace vesk {

// `axis` is the one along which the two lie side by side. True when the key has moved the keyboard.
bool moveFocusByArrow(const QKeyEvent& event, QWidget& navigation, QWidget& page, Qt::Orientation axis);

}  // namespace vesk
