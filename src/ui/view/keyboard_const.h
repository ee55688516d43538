// The sets of keys that several views treat alike.
#pragma once

#include <QSet>

namespace vesk {

struct KeyboardConst {
  static inline const QSet<int> horizontalArrows{Qt::Key_Left, Qt::Key_Right};
  static inline const QSet<int> verticalArrows{Qt::Key_Up, Qt::Key_Down};
  // Qt tells the two Enter keys apart.
  static inline const QSet<int> select{Qt::Key_Select, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab};
};

}  // namespace vesk
