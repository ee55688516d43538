// Between the host's device pixels and Qt's logical ones. Each screen scales around its own top left corner.
#pragma once

#include <QRectF>
#include <QScreen>

#include "host/module_api.h"

namespace vesk {

// The screen that has most of the rectangle, else the primary one. There must be a screen.
QScreen* screenOf(VeskRect device);

QRectF toLogical(VeskRect device);
VeskRect toDevice(QRectF logical);

}  // namespace vesk
