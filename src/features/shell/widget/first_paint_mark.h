// Lets start-up be timed from outside: with VESK_FIRST_PAINT_FILE set, a page appends one line to that file,
// "NAME MICROSECONDS", with the wall-clock time at which its first frame was drawn. Without it, nothing.
#pragma once

#include "ui/view/view.h"

namespace vesk {

View markFirstPaint(const View& page, const QString& name);

}  // namespace vesk
