// The Material icons: icons::cloudOff, icons::info.outlined(). A C++ keyword ends in "_", and a name that
// starts with a digit gets an "n" in front.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace vesk {

struct Icon {
  quint16 roundGlyph = 0;
  quint16 outlinedGlyph = 0;
  bool mirrors = false;  // Points along the direction of reading.

  bool operator==(const Icon&) const = default;

  constexpr bool isNull() const { return roundGlyph == 0 && outlinedGlyph == 0; }
  constexpr Icon outlined() const { return outlinedGlyph ? Icon{0, outlinedGlyph, mirrors} : *this; }
};

void paintIcon(QPainter& painter, Icon icon, const QRectF& square, const QColor& color);

}  // namespace vesk

#include "icon_names.h"
