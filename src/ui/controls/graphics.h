// Icons, pictures, and painting of one's own.
#pragma once

#include "ui/theme/icon.h"
#include "ui/view/view.h"

#include <QImage>
#include <QPainter>

namespace vesk {

// In the colour of the text around it.
View icon(Observable<Icon> symbol, int side = 24);

// Painted again whenever a state changes that `paint` read. The pen has the colour of the text around it.
View canvas(std::function<void(QPainter&, const QRectF& area)> paint);

enum class Fit { contain, cover };

// Give it a size; radius() cuts its corners.
View image(Observable<QImage> picture, Fit fit = Fit::contain);

// The round flag of a two-letter country code, or a neutral one.
View flag(Text countryCode, int side = 24);

struct QrStyle {
  bool mediumCorrection = false;  // Survives a logo laid over its centre.
  Color ink = colors::black;
  int margin = -1;  // None: a sixteenth of the side.
};

// Dark on white in either theme. Empty when the content is too long for a code.
View qrCode(Text content, int side, QrStyle style = {});

}  // namespace vesk
