// Counts the frames the client's windows draw, and which widgets they repaint, while it lives.
#pragma once

#include <QMap>
#include <QObject>

namespace vesk::bench {

class PaintCounter final : public QObject {
public:
  PaintCounter();
  ~PaintCounter() override;

  int frames() const { return m_frames; }
  // "CLASS/NAME COUNT" for each widget repainted, most often first.
  QStringList painted() const;

private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  int m_frames = 0;
  QMap<QString, int> m_painted;
};

}  // namespace vesk::bench
