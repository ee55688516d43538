// Smooth scrolling by wheel, keys and a slim bar. A scroll view is as large as its content until space runs
// out.
#pragma once

#include "ui/view/view.h"

class QVariantAnimation;

namespace vesk {

class ScrollBar;

struct ScrollOptions {
  Qt::Orientation axis = Qt::Vertical;
  bool sticksToEnd = false;  // Starts at the end and stays there as the content grows, like a chat.
  std::function<Task<void>()> onRefresh;  // Run by F5, or by scrolling on beyond the top.
};

View scrollView(View content, ScrollOptions options = {});

// Scrolls whatever is around `widget` until it shows.
void reveal(QWidget* widget);

class ScrollView : public Element {
public:
  ScrollView(View content, ScrollOptions options);

  bool yieldsHeight() const override { return isVertical() && placement.minHeight < placement.maxHeight; }

  int offset() const { return m_offset.get(); }
  Observable<int> viewportChanges() const { return m_changes; }  // Counts scrolls and layouts.
  int range() const { return m_range; }
  bool isVertical() const { return m_options.axis == Qt::Vertical; }

  void scrollTo(int target);
  void jumpTo(int target);
  void reveal(const QWidget& widget);

protected:
  QSize measureContent(int maxWidth) override;
  int leastContentWidth() override;
  void arrange(const QRect& area) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void moveContent();
  Task<void> refresh();

  ScrollOptions m_options;
  Element* m_content;
  ScrollBar* m_bar;
  int m_range = 0;
  int m_pulled = 0;
  int m_target = 0;
  QVariantAnimation* m_glide;
  State<int> m_offset;
  State<int> m_changes;
  Busy m_refreshing;
};

}  // namespace vesk
