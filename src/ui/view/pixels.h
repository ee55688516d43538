// Where a painter's strokes land on the device.
#pragma once

#include <QPainter>

namespace vesk {

// Whether what is drawn at `at` lands on whole device pixels, unscaled: only then does an image drawn once
// look the same as painting again.
bool isPixelAligned(const QPainter& painter, QPointF at = {});

}  // namespace vesk
