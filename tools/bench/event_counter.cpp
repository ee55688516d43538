#include "event_counter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace vesk::bench {

EventCounter::EventCounter() {
  QCoreApplication::instance()->installEventFilter(this);
}

EventCounter::~EventCounter() {
  QCoreApplication::instance()->removeEventFilter(this);
}

QStringList EventCounter::byCount(const QMap<QString, int>& counts) {
  QList<std::pair<int, QString>> entries;
  for (auto entry = counts.begin(); entry != counts.end(); ++entry)
    entries.append({entry.value(), entry.key()});
  std::ranges::sort(entries, std::greater());
  QStringList lines;
  for (const auto& [count, name] : entries) lines.append(QString("%1 %2").arg(name).arg(count));
  return lines;
}

// A window draws a frame for each update request; each widget it redraws then gets a paint event.
bool EventCounter::eventFilter(QObject* watched, QEvent* event) {
  // A timer is known by the object it serves.
  const auto name = [watched] {
    const QObject* const known =
        watched->objectName().isEmpty() && watched->parent() ? watched->parent() : watched;
    return QString(watched->metaObject()->className()) + '/' + known->metaObject()->className() + '/' +
           known->objectName();
  };
  const auto* const widget = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Timer: ++m_woken[name()]; break;
    case QEvent::Paint: ++m_painted[name()]; break;
    case QEvent::UpdateRequest: m_frames += widget && widget->isWindow() ? 1 : 0; break;
    default: break;
  }
  return false;
}

}  // namespace vesk::bench
