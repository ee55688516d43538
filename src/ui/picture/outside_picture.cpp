/*
 * Decodes an image from a device, a byte array or a file, with the latter two wrapped as devices
 * so that the same limits apply.
 */
#include "ui/picture/outside_picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "ui/picture/webp_picture.h"

namespace vesk {

QImage decodedPicture(QIODevice& source) {
  if (source.size() > kPictureMostBytes) return {};
  // Qt reads the other formats itself, but ships no reader for this one.
  if (isWebp(source.peek(kWebpSignatureBytes))) return decodedWebp(source.readAll(), kPictureMostSide);
  QImageReader reader(&source);
  const QSize size = reader.size();
  // An image that does not declare its size is refused too; a side of 8192 passes, 8193 does not.
  if (!size.isValid() || size.width() > kPictureMostSide || size.height() > kPictureMostSide) return {};
  reader.setAutoTransform(true);
  return reader.read();
}

QImage decodedPicture(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return decodedPicture(buffer);
}

QImage decodedPictureFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return decodedPicture(file);
}

}  // namespace vesk
