/*
 * Counts window frames and widget repaints through an event filter on the application object, put
 * in place by the constructor and taken out by the destructor, so the application must exist at
 * both moments.
 */
#include "paint_counter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace vesk::bench {

PaintCounter::PaintCounter() {
  QCoreApplication::instance()->installEventFilter(this);
}

PaintCounter::~PaintCounter() {
  QCoreApplication::instance()->removeEventFilter(this);
}

QStringList PaintCounter::painted() const {
  QList<std::pair<int, QString>> entries;
  for (auto entry = m_painted.begin(); entry != m_painted.end(); ++entry)
    entries.append({entry.value(), entry.key()});
  std::ranges::sort(entries, std::greater());
  QStringList lines;
  for (const auto& [count, name] : entries) lines.append(QString("%1 %2").arg(name).arg(count));
  return lines;
}

// A window draws a frame for each update request; each widget it redraws then gets a paint event.
bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
  const auto* const widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  if (event->type() == QEvent::UpdateRequest && widget->isWindow()) ++m_frames;
  // Widgets of the same class and object name share one count.
  if (event->type() == QEvent::Paint)
    ++m_painted[QString(widget->metaObject()->className()) + '/' + widget->objectName()];
  // Returning true would stop the event here, and the widget would not be painted.
  return false;
}

}  // namespace vesk::bench
