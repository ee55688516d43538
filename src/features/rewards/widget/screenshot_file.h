// A screenshot chosen as a task's proof, made no wider than the service keeps.
#pragma once

#include <QString>

namespace vesk {

inline constexpr int kScreenshotMaxWidth = 2000;

struct ScreenshotFile {
  QString shownPath;   // As the user chose it.
  QString uploadPath;  // That file, or a narrower copy of it.

  bool operator==(const ScreenshotFile&) const = default;
};

// Throws when the file is no image. Slow for a large picture: keep it off the UI thread.
ScreenshotFile narrowedScreenshot(const QString& path);

}  // namespace vesk
