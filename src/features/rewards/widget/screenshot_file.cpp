/*
 * Checks that a chosen file is an image and, if it is wider than the limit, writes a narrower PNG
 * copy to the temporary folder for uploading; a narrower picture is uploaded as it is.
 */
#include "features/rewards/widget/screenshot_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "base/error.h"

namespace vesk {

ScreenshotFile narrowedScreenshot(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (!size.isValid()) throw FormatError("Not an image: " + QFileInfo(path).fileName());
  if (size.width() <= kScreenshotMaxWidth) return {path, path};

  // The height bound is the original height, so the width decides: 4000 x 3000 becomes 2000 x
  // 1500.
  reader.setScaledSize(size.scaled(kScreenshotMaxWidth, size.height(), Qt::KeepAspectRatio));
  const QImage scaled = reader.read();
  const QDir folder(QDir::temp().filePath("vesk-screenshots"));
  QDir().mkpath(folder.path());
  const QString copy = folder.filePath(QFileInfo(path).completeBaseName() + ".png");
  if (scaled.isNull() || !scaled.save(copy, "PNG"))
    throw StateError("Could not scale " + QFileInfo(path).fileName());
  return {path, copy};
}

}  // namespace vesk
