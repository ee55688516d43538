/*
 * Shows one panel as a dialog, sheet, menu or page, and fades and slides it in and out.
 * setContent() frames the content and sets the wanted visibility to 1; an animated value follows
 * it and drives both the opacity and, through arrange(), the position. close() sets it back to 0,
 * and the layer is discarded once the value gets there. Presses and drags lead to dismiss(), which
 * closes only if the options allow it.
 */
#include "ui/overlay/layer.h"

#include "ui/layout/layout.h"
#include "ui/view/animation.h"

#include <QMouseEvent>
#include <QStyle>

namespace vesk {
namespace {

constexpr int kDialogInset = 24;
constexpr int kMenuInset = 8;
constexpr int kDragToDismiss = 96;

}  // namespace

Layer::Layer(LayerKind kind, LayerOptions options, QRect anchor)
    : m_kind(kind), m_options(std::move(options)), m_anchor(anchor) {
  role = kind == LayerKind::menu ? QAccessible::PopupMenu : QAccessible::Dialog;
  setFocusPolicy(Qt::ClickFocus);
  if (kind == LayerKind::dialog || kind == LayerKind::sheet) decoration.fill = Color(0x70000000, 0xA0000000);
  opacity = 0;
  m_shown = animated(this, m_wanted, kind == LayerKind::menu ? 100ms : 220ms);
  m_shown.listen(this, [this](double now) {
    opacity = now;
    // Laid out again as well as repainted, since the panel's position depends on the opacity.
    invalidate();
    update();
    // The value is also 0 before the layer has appeared, so it must have been closed too.
    if (now == 0 && !m_open) discard();
  });
}

View Layer::framed(View content) const {
  if (m_kind == LayerKind::page) return stack(content).background(colors::background);
  if (!m_options.framed) return content;
  if (m_kind == LayerKind::menu) {
    return stack(content)
        .background(Color::byTheme(colors::white, colors::surfaceContainerHigh))
        .border(colors::outlineVariant.opacity(0.5))
        .radius(12)
        .shadow()
        .clip();
  }
  const View handle = m_options.dragHandle ? stack()
                                                 .size(36, 4)
                                                 .margin(0, 12, 0, 4)
                                                 .round()
                                                 .alignSelf(Align::center)
                                                 .background(colors::outlineVariant)
                                           : View();
  const View panel = column(handle, content)
                         .background(colors::surface)
                         .clip()
                         .border(Color::byTheme({}, colors::surfaceContainerHigh));
  // Only the upper corners are rounded, as a sheet sits on the lower edge. A radius of 0 in the
  // options means the default.
  if (m_kind == LayerKind::sheet) return panel.radius(m_options.radius ? m_options.radius : 24, 0);
  return panel.radius(m_options.radius ? m_options.radius : 20).minWidth(280);
}

void Layer::setContent(View content) {
  m_panel = framed(content ? content : stack()).element();
  add(m_panel);
  // A layer closed before its content came stays hidden.
  if (m_open) m_wanted.set(1);
}

void Layer::close() {
  // Further calls do nothing, so `onClosed` runs once at most.
  if (!std::exchange(m_open, false)) return;
  // While it fades out, clicks go to what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (onClosed) std::exchange(onClosed, {})();
  // Already invisible, so no animation would arrive at 0 and discard it.
  if (untracked([this] { return m_shown.get(); }) == 0) discard();
  m_wanted.set(0);
}

void Layer::dismiss() {
  if (m_options.dismissible.get()) close();
}

QRect Layer::menuRect(const QRect& area) const {
  const QRect room = area.adjusted(kMenuInset, kMenuInset, -kMenuInset, -kMenuInset);
  // At least as wide as its anchor, but never larger than the room.
  QRect box({}, m_panel->measure(std::min(room.width(), std::max(320, m_anchor.width())))
                    .expandedTo({m_anchor.width(), 0})
                    .boundedTo(room.size()));
  const int below = m_anchor.y() + m_anchor.height() + 4;
  // In an area 600 high the room ends at 591. Below an anchor at 500 that is 30 high, a menu of
  // 100 would reach 634, so it goes above, to 500 - 4 - 100 = 396.
  const bool fitsBelow = below + box.height() <= room.bottom();
  const int x = isRightToLeft() ? m_anchor.right() - box.width() + 1 : m_anchor.x();
  // The left limit is applied last and wins if both cannot be kept.
  box.moveTo(std::max(room.x(), std::min(x, room.right() - box.width() + 1)),
             fitsBelow ? below : std::max(room.y(), m_anchor.y() - 4 - box.height()));
  return box;
}

QRect Layer::panelRect(const QRect& area) const {
  if (m_kind == LayerKind::page) return area;
  if (m_kind == LayerKind::menu) return menuRect(area);
  const bool sheet = m_kind == LayerKind::sheet;
  const int inset = sheet ? 0 : kDialogInset;
  // A dialog in an area 400 wide gets at most 400 - 48 = 352.
  const int width = std::min(area.width() - 2 * inset, m_options.maxWidth ? m_options.maxWidth
                                                       : sheet            ? 456
                                                                          : 560);
  QSize size = m_panel->measure(width);
  // A sheet takes the whole width allowed; a dialog may be narrower, as its content measures.
  if (sheet) size.setWidth(width);
  size.setHeight(
      std::min({size.height(), area.height() - 2 * inset, qRound(area.height() * m_options.maxHeight)}));
  return QStyle::alignedRect(Qt::LeftToRight, sheet ? Qt::AlignBottom | Qt::AlignHCenter : Qt::AlignCenter,
                             size, area);
}

void Layer::arrange(const QRect& area) {
  if (!m_panel) return;
  const int travel = m_kind == LayerKind::sheet ? 120 : m_kind == LayerKind::menu ? -6 : 16;
  // At an opacity of 0.25 a sheet is still 120 * 0.75 = 90 pixels below its place. A menu comes
  // from above, hence its negative travel.
  m_panel->place(panelRect(area).translated(0, qRound(travel * (1 - opacity)) + m_dragged));
}

void Layer::mousePressEvent(QMouseEvent* event) {
  if (!m_panel->geometry().contains(event->pos())) return dismiss();
  if (m_kind == LayerKind::sheet && m_options.dismissible.get()) m_grabbedAt = event->pos().y();
}

void Layer::mouseMoveEvent(QMouseEvent* event) {
  if (!m_grabbedAt) return;
  // A sheet can be dragged down but not up beyond its place.
  m_dragged = std::max(0, event->pos().y() - *m_grabbedAt);
  invalidate();
}

void Layer::mouseReleaseEvent(QMouseEvent*) {
  m_grabbedAt.reset();
  if (m_dragged > kDragToDismiss) dismiss();
  // If it is still open it goes back to its place; if it was closed, it slides out from where it
  // was dropped.
  if (m_open) m_dragged = 0;
  invalidate();
}

}  // namespace vesk
