// Counts, while it lives, the frames the client's windows draw, which widgets they repaint, and which
// objects timers wake on the UI thread.
#pragma once

#include <QMap>
#include <QObject>

namespace vesk::bench {

class EventCounter final : public QObject {
public:
  EventCounter();
  ~EventCounter() override;

  int frames() const { return m_frames; }
  // "CLASS/NAME COUNT" for each, most often first.
  QStringList painted() const { return byCount(m_painted); }
  QStringList woken() const { return byCount(m_woken); }

private:
  static QStringList byCount(const QMap<QString, int>& counts);
  bool eventFilter(QObject* watched, QEvent* event) override;

  int m_frames = 0;
  QMap<QString, int> m_painted;
  QMap<QString, int> m_woken;
};

}  // namespace vesk::bench
