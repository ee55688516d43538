// The slim thumb that floats over the edge of a scroll view.
#pragma once

#include "ui/layout/scroll_view.h"

namespace vesk {

class ScrollBar : public QWidget {
public:
  explicit ScrollBar(ScrollView& view);

  void follow();  // After the view has scrolled or changed its size.

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  int along(const QMouseEvent& event) const;

  ScrollView& m_view;
  int m_travel = 0;
  int m_grabbedAt = 0;
  int m_grabbedOffset = 0;
};

}  // namespace vesk
