// Menus that open beside a control.
#pragma once

#include "ui/theme/icon.h"
#include "ui/view/view.h"

namespace vesk {

struct MenuItem {
  Text label;
  std::optional<Icon> icon;
  Action action;  // Without one the item is disabled.
  bool selected = false;
  bool separator = false;  // A line between groups of items; the other fields are unused.
};

// Below `anchor`, or at a point of it. The tasks that an action starts belong to `anchor`.
void showMenu(QWidget* anchor, const QList<MenuItem>& items, std::optional<QPoint> point = {});

View menuButton(Icon symbol, Text name, std::function<QList<MenuItem>()> items);

}  // namespace vesk
