#include "core/utils/text_direction.h"

#include <QStringList>
#include <algorithm>

namespace vesk {

Qt::LayoutDirection textDirection(const QString& text) {
  int words = 0;
  int rightToLeft = 0;
  for (const QString& word : text.simplified().split(' ')) {
    if (std::ranges::none_of(word, [](QChar unit) { return unit.isLetter(); })) continue;
    ++words;
    if (word.isRightToLeft()) ++rightToLeft;
  }
  return rightToLeft * 5 > words * 2 ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace vesk
