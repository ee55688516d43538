/*
 * Moves one content element behind a fixed viewport. Wheel, keys and reveal() set a target through
 * scrollTo(), which glides there, or jumpTo(), which goes at once; both write the offset, and its
 * listener moves the content and the bar. The target is where the view is heading and the offset
 * where it is now, so the two differ during a glide. Layout sets the range that targets are
 * clamped to.
 */
#include "ui/layout/scroll_view.h"

#include "ui/controls/progress.h"
#include "ui/layout/layout.h"
#include "ui/layout/scroll_bar.h"
#include "ui/theme/theme.h"
#include "ui/view/focus.h"
#include "ui/view/keyboard_const.h"

#include <QKeyEvent>
#include <QVariantAnimation>

namespace vesk {
namespace {

constexpr int kLine = 48;
constexpr int kPullToRefresh = 360;  // Three notches of a wheel.
constexpr int kRevealMargin = 12;

View refreshBadge() {
  return center(spinner(18)).size(36).round().background(colors::surfaceContainerHigh);
}

}  // namespace

ScrollView::ScrollView(View content, ScrollOptions options)
    : m_options(std::move(options)), m_content(stack(content).element()) {
  role = QAccessible::Pane;
  setFocusPolicy(Qt::ClickFocus);
  add(m_content);
  m_bar = new ScrollBar(*this);
  if (m_options.onRefresh) add(refreshBadge().visibleWhile(m_refreshing).element());
  m_glide = new QVariantAnimation(this);
  m_glide->setDuration(180);
  m_glide->setEasingCurve(QEasingCurve::OutCubic);
  connect(m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& now) {
    // A stopped animation can report a value too when its start or end is set, which would make
    // the content jump.
    if (m_glide->state() == QAbstractAnimation::Running) m_offset.set(now.toInt());
  });
  m_offset.listen(this, [this] { moveContent(); });
}

void ScrollView::scrollTo(int target) {
  if (!AppTheme::hasMotion() || !isVisible()) return jumpTo(target);
  m_glide->stop();
  m_target = std::clamp(target, 0, m_range);
  // Starts from where the content is now, so that a new target in the middle of a glide goes on
  // smoothly.
  m_glide->setStartValue(offset());
  m_glide->setEndValue(m_target);
  m_glide->start();
}

void ScrollView::jumpTo(int target) {
  // Stopped first, or the glide would write over the new offset.
  m_glide->stop();
  m_target = std::clamp(target, 0, m_range);
  m_offset.set(m_target);
}

void ScrollView::reveal(const QWidget& widget) {
  // In the coordinates of the content, so the current offset plays no part.
  const QRect box(widget.mapTo(m_content, QPoint()), widget.size());
  const int start = isVertical()      ? box.top()
                    : isRightToLeft() ? m_content->width() - box.right()
                                      : box.left();
  const int end = start + (isVertical() ? box.height() - height() : box.width() - width());
  // Moves no further than needed. In a view 400 high, a box of 50 at 900 has its end at 550: from
  // 0 the view goes to 562, from 1000 back to 888. A box larger than the view shows its start.
  scrollTo(std::min(start - kRevealMargin, std::max(m_target, end + kRevealMargin)));
}

QSize ScrollView::measureContent(int maxWidth) {
  return m_content->measure(isVertical() ? maxWidth : kUnbounded);
}

// Across its axis it scrolls.
int ScrollView::leastContentWidth() {
  return isVertical() ? m_content->leastWidth() : 0;
}

void ScrollView::arrange(const QRect& area) {
  // Asked before the range changes. At the first layout both are 0, which counts as the end, so a
  // view that sticks to it starts there.
  const bool wasAtEnd = m_target >= m_range;
  QSize size = area.size();
  if (isVertical()) {
    // At least as large as the viewport, so the range is never negative.
    size.setHeight(std::max(area.height(), m_content->measure(area.width()).height()));
  } else {
    size.setWidth(std::max(area.width(), m_content->measure(kUnbounded).width()));
  }
  m_range = isVertical() ? size.height() - area.height() : size.width() - area.width();
  m_content->place({m_content->pos(), size});
  if ((m_options.sticksToEnd && wasAtEnd) || m_target > m_range) jumpTo(m_range);
  // Needed even when the offset stays the same: the range and the size, which place the content
  // and the bar, may have changed.
  moveContent();
  // The first item is the content; what follows is the refresh badge, if there is one.
  for (Element* badge : items().mid(1)) badge->place({area.center().x() - 18, 12, 36, 36});
}

void ScrollView::moveContent() {
  // From right to left an offset of 0 shows the right end of the content, so the shift runs
  // backwards from the range.
  const QPoint shift =
      isVertical() ? QPoint(0, offset()) : QPoint(isRightToLeft() ? m_range - offset() : offset(), 0);
  m_content->move(contentRect().topLeft() - shift);
  m_bar->follow();
  m_changes.update([](int& count) { ++count; });
}

void ScrollView::wheelEvent(QWheelEvent* event) {
  const QPoint turn = event->angleDelta();
  // A plain wheel turn belongs to the vertical view around a sideways one; Shift turns it sideways.
  if (!isVertical() && turn.x() == 0 && !(event->modifiers() & Qt::ShiftModifier)) return event->ignore();
  const int step = -(!isVertical() && turn.x() != 0 ? turn.x() * (isRightToLeft() ? -1 : 1) : turn.y());
  const int before = m_target;
  // A notch is 120, which makes 120 * 2 * 48 / 120 = 96 pixels.
  scrollTo(before + step * 2 * kLine / QWheelEvent::DefaultDeltasPerStep);
  // Adds up only upward turns that find the content at the very top; any other turn starts the
  // count again.
  m_pulled = offset() == 0 && step < 0 ? m_pulled - step : 0;
  if (m_pulled >= kPullToRefresh) refresh();
  // At its end it leaves the wheel to the view around it.
  event->setAccepted(m_target != before);
}

void ScrollView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F5 && m_options.onRefresh) return void(refresh());
  // A page keeps one line of the last one in sight.
  const int page = height() - kLine;
  const QHash<int, int> steps{{Qt::Key_Up, -kLine},     {Qt::Key_Down, kLine},    {Qt::Key_PageUp, -page},
                              {Qt::Key_PageDown, page}, {Qt::Key_Home, -m_range}, {Qt::Key_End, m_range}};
  if (!isVertical() || m_range == 0 || !steps.contains(event->key())) return event->ignore();
  // While a control inside has the keyboard, the arrows take it from control to control and the view follows;
  // past the last one they are left to what lies around the view.
  QWidget* focused = window()->focusWidget();
  if (focused && focused != this && KeyboardConst::verticalArrows.contains(event->key())) {
    QWidget* next = nearestStop(*this, *focused, event->key());
    if (!next) return event->ignore();
    // Qt sets this when Tab moves the focus; here the arrows do, so it is set by hand.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus(Qt::TabFocusReason);
    return vesk::reveal(next);
  }
  const int before = m_target;
  scrollTo(m_target + steps[event->key()]);
  // At its end it leaves the key to the view around it, as it does the wheel.
  event->setAccepted(m_target != before);
}

Task<void> ScrollView::refresh() {
  // Cleared even while a refresh is running, so that further turns have to add up from zero again.
  m_pulled = 0;
  if (!m_options.onRefresh || m_refreshing.get()) co_return;
  const auto busy = m_refreshing.hold();
  co_await m_options.onRefresh();
}

View scrollView(View content, ScrollOptions options) {
  return new ScrollView(content, std::move(options));
}

void reveal(QWidget* widget) {
  // From the inside out, as each view around the widget may hide it. Views that show all their
  // content are skipped.
  for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
    auto* view = dynamic_cast<ScrollView*>(outer);
    if (view && view->range() > 0) view->reveal(*widget);
  }
}

}  // namespace vesk
