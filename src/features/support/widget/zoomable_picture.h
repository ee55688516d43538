// A picture to look at closely: the wheel enlarges it about the pointer and a drag moves it about.
#pragma once

#include <QImage>

#include "ui/view/view.h"

namespace vesk {

// `onClick` runs for a click that did not drag.
View zoomablePicture(Observable<QImage> picture, Action onClick);

}  // namespace vesk
