#include "features/shell/widget/first_paint_mark.h"

#include <QFile>
#include <QTimer>
#include <chrono>

namespace vesk {
namespace {

void appendMark(const QString& path, const QString& name) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  QFile file(path);
  if (file.open(QIODevice::Append))
    file.write(QString("%1 %2\n")
                   .arg(name)
                   .arg(std::chrono::duration_cast<std::chrono::microseconds>(now).count())
                   .toUtf8());
}

}  // namespace

View markFirstPaint(const View& page, const QString& name) {
  const QString path = qEnvironmentVariable("VESK_FIRST_PAINT_FILE");
  if (path.isEmpty()) return page;
  auto marked = std::make_shared<bool>(false);
  return page.onEvent(QEvent::Paint, [path, name, marked](QEvent&) {
    // The frame is on screen once the event loop is back, after the whole window has been drawn.
    if (!std::exchange(*marked, true)) QTimer::singleShot(0, [path, name] { appendMark(path, name); });
    return false;
  });
}

}  // namespace vesk
