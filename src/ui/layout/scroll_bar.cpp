/*
 * Turns the offset of a scroll view into the place of a thumb, and a drag of the thumb back into
 * an offset. A drag goes through jumpTo(), and the view then calls follow(), which moves the
 * thumb. follow() also stores the travel that the drag divides by.
 */
#include "ui/layout/scroll_bar.h"

#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace vesk {
namespace {

constexpr int kThickness = 10;
constexpr int kShortest = 32;

}  // namespace

ScrollBar::ScrollBar(ScrollView& view) : QWidget(&view), m_view(view) {
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::ArrowCursor);
}

void ScrollBar::follow() {
  setVisible(m_view.range() > 0);
  if (m_view.range() == 0) return;
  const int track = m_view.isVertical() ? m_view.height() : m_view.width();
  // The thumb is to the track as the view is to its content: a track of 400 with a range of 1200
  // gives 160000 / 1600 = 100, which leaves a travel of 300.
  const int length = std::max(kShortest, track * track / (track + m_view.range()));
  m_travel = std::max(1, track - length);
  const int start = qRound(1.0 * m_travel * m_view.offset() / m_view.range());
  const QRect thumb = m_view.isVertical() ? QRect(m_view.width() - kThickness, start, kThickness, length)
                                          : QRect(start, m_view.height() - kThickness, length, kThickness);
  setGeometry(QStyle::visualRect(m_view.layoutDirection(), m_view.rect(), thumb));
}

void ScrollBar::paintEvent(QPaintEvent*) {
  const AppTheme::LightScope light(isDrawnLight(*this));
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(m_view.inheritedOpacity());
  const Decoration thumb{.topRadius = kThickness, .bottomRadius = kThickness};
  painter.fillPath(thumb.shape(rect(), underMouse() ? 1.5 : 3),
                   colors::onSurface.opacity(underMouse() ? 0.45 : 0.2).resolve());
}

int ScrollBar::along(const QMouseEvent& event) const {
  const QPoint point = event.globalPosition().toPoint();
  // Global, because the thumb moves under the pointer during a drag. From right to left the offset
  // grows leftwards, hence the sign.
  return m_view.isVertical() ? point.y() : m_view.isRightToLeft() ? -point.x() : point.x();
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
  m_grabbedAt = along(*event);
  m_grabbedOffset = m_view.offset();
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event) {
  // Reckoned from where the drag began, so that rounding does not add up.
  m_view.jumpTo(m_grabbedOffset + qRound(1.0 * (along(*event) - m_grabbedAt) * m_view.range() / m_travel));
}

}  // namespace vesk
