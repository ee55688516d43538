#include "ui/layout/lazy_column.h"

#include "base/post.h"
#include "ui/layout/scroll_view.h"
#include "ui/view/shadow.h"

namespace vesk {
namespace {

// Rows just out of sight are built too, so that Tab finds the next one.
constexpr int kOverscan = 160;
// Building rows takes a while: the rest wait for the next turn, so that a frame or a key gets its own.
constexpr auto kLongestBuild = std::chrono::milliseconds(6);

class LazyRows : public Element {
public:
  LazyRows(Observable<QList<int>> heights, std::function<View(int)> build) : m_build(std::move(build)) {
    role = QAccessible::List;
    placement.fillsWidth = true;
    bind(std::move(heights), [this](const QList<int>& all) {
      m_tops = {0};
      for (const int height : all) m_tops.append(m_tops.last() + height);
      invalidate();
    });
  }

  bool yieldsHeight() const override { return false; }

protected:
  QSize measureContent(int) override { return {0, m_tops.last()}; }

  void arrange(const QRect&) override {
    if (!m_viewport) followViewport();
    for (const auto& [index, item] : m_rows) placeRow(index, *item);
    requestRows();
  }

private:
  void followViewport() {
    m_viewport = window();
    for (QWidget* outer = parentWidget(); outer; outer = outer->parentWidget()) {
      auto* view = dynamic_cast<ScrollView*>(outer);
      if (!view || !view->isVertical()) continue;
      m_viewport = view;
      view->viewportChanges().listen(this, [this] { requestRows(); });
      return;
    }
  }

  // Not at once: the wheel may have been turned over a row that has to go.
  void requestRows() {
    if (m_viewport && !std::exchange(m_requested, true)) post(this, [this] { updateRows(); });
  }

  int rowAt(int y) const {
    return static_cast<int>(std::ranges::upper_bound(m_tops, y) - m_tops.begin()) - 1;
  }

  void updateRows() {
    m_requested = false;
    const int top = -mapTo(m_viewport, QPoint()).y();
    const int first = std::max(0, rowAt(top - kOverscan));
    const int last = std::min<int>(m_tops.size() - 2, rowAt(top + m_viewport->height() + kOverscan));
    std::erase_if(m_rows, [&](const auto& entry) {
      const bool gone = entry.first < first || entry.first > last;
      if (gone && entry.second->isAncestorOf(window()->focusWidget())) m_viewport->setFocus();
      if (gone) delete entry.second;
      return gone;
    });
    // The rows in sight come first, from the top.
    const int shownFirst = std::max(first, rowAt(top));
    QList<int> wanted;
    for (int index = shownFirst; index <= last; ++index) wanted.append(index);
    for (int index = shownFirst - 1; index >= first; --index) wanted.append(index);
    const auto until = std::chrono::steady_clock::now() + kLongestBuild;
    for (const int index : wanted) {
      if (m_rows.contains(index)) continue;
      if (std::chrono::steady_clock::now() >= until) {
        requestRows();
        break;
      }
      addRow(index);
    }
    placeShadows(*this);
  }

  void addRow(int index) {
    Element* item = m_rows[index] = m_build(index).element();
    attach(item);
    // The order of the widgets is the keyboard's.
    if (const auto next = m_rows.upper_bound(index); next != m_rows.end()) item->stackUnder(next->second);
    placeRow(index, *item);
  }

  void placeRow(int index, Element& item) const {
    if (index + 1 < m_tops.size()) item.place({0, m_tops[index], width(), m_tops[index + 1] - m_tops[index]});
  }

  std::function<View(int)> m_build;
  QList<int> m_tops;  // Of each row, and then the end of the last.
  std::map<int, Element*> m_rows;
  QWidget* m_viewport = nullptr;
  bool m_requested = false;
};

}  // namespace

View detail::lazyRows(Observable<QList<int>> heights, std::function<View(int)> build) {
  return new LazyRows(std::move(heights), std::move(build));
}

}  // namespace vesk
