// WebP pictures, stills and the first frame of an animation, decoded by libwebp straight into an image.
#pragma once

#include <QImage>

namespace vesk {

constexpr qsizetype kWebpSignatureBytes = 12;

// Whether the first bytes of a file are those of a WebP picture.
bool isWebp(QByteArrayView head);

// Null for a broken picture, or one whose declared canvas has a side above `mostSide`: the size is read from
// the header, so such a picture is never decoded.
QImage decodedWebp(QByteArrayView bytes, int mostSide);

}  // namespace vesk
