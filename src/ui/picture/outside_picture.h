// The one way a picture from outside (a download, a file the user picked) becomes an image: PNG, JPEG, GIF or
// WebP, each held to the same bounds before any of it is decoded.
#pragma once

#include <QImage>

class QIODevice;

namespace vesk {

constexpr qsizetype kPictureMostBytes = 12 << 20;
constexpr int kPictureMostSide = 8192;

// Null for what is not a picture, or one too large to decode safely. An animation gives its first frame.
QImage decodedPicture(QIODevice& source);
QImage decodedPicture(const QByteArray& bytes);
QImage decodedPictureFile(const QString& path);

}  // namespace vesk
