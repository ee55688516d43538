/*
 * Sizes and places a tree of widgets, and paints each with what it inherits. The topmost element
 * arranges itself when it is shown, resized or sent a layout request; from there, arrange()
 * measures the items and place() hands them their slots, level by level. Sizes are cached until
 * invalidate() clears them here and in all elements around, then asks the topmost one for a new
 * layout. Shadows come last, as they follow the final geometry.
 */
#include "ui/view/element.h"

#include "base/post.h"
#include "ui/theme/theme.h"
#include "ui/view/pressable.h"
#include "ui/view/shadow.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace vesk {
namespace {

constexpr int kRememberedSizes = 16;

}  // namespace

void Element::add(Element* item) {
  attach(item);
  invalidate();
}

void Element::attach(Element* item) {
  item->setParent(this);
  // setParent() hides the widget, so its visibility is set again after it.
  item->setAttribute(Qt::WA_Resized);  // Or showing it would measure it, before it has its style.
  item->setVisible(item->m_present);
}

void Element::discard() {
  setPresent(false);
  post(this, [this] { delete this; });
}

void Element::setPresent(bool present) {
  if (std::exchange(m_present, present) == present) return;
  // Without a parent, showing it would open a window of its own; attach() applies the flag later.
  if (parentWidget()) setVisible(present);
  invalidate();
}

QList<Element*> Element::items() const {
  QList<Element*> found;
  // Children that are not elements, such as a Pressable or a timer, are passed over.
  for (QObject* child : children()) {
    if (auto* item = dynamic_cast<Element*>(child); item && item->takesSpace()) found.append(item);
  }
  return found;
}

// The room excludes the margin, and the content's share also the padding. Offered 300 with side
// margins of 10 and 10, paddings of 16 and 16 and a `maxWidth` of 200, the room is 200 and the
// content gets 168. Content 100 wide then makes a box of 132 and an answer of 152.
QSize Element::measure(int maxWidth) {
  if (const auto known = m_sizes.constFind(maxWidth); known != m_sizes.cend()) return *known;
  const QSize margin = placement.margin.size();
  const QSize padding = arrangement.padding.size();
  const int room = std::max(0, std::min(maxWidth - margin.width(), placement.maxWidth));
  QSize size = measureContent(std::max(0, room - padding.width())) + padding;
  // When the offer is practically unbounded, the natural width is wanted, so there is nothing to
  // fill.
  if (placement.fillsWidth && room < kUnbounded / 2) size.setWidth(room);
  // The room is applied last and wins over `minWidth`.
  size = size.expandedTo({placement.minWidth, placement.minHeight}).boundedTo({room, placement.maxHeight});

  if (m_sizes.size() >= kRememberedSizes) m_sizes.clear();
  return m_sizes[maxWidth] = size + margin;
}

int Element::leastWidth() {
  const int margin = placement.margin.size().width();
  // Kept without the margin, which is added on return; measure() includes it, so it is taken off
  // here.
  if (!m_leastWidth && placement.keepsWhole) m_leastWidth = measure(kUnbounded).width() - margin;
  if (!m_leastWidth) {
    const int content = leastContentWidth() + arrangement.padding.size().width();
    m_leastWidth = std::min(std::max(content, placement.minWidth), placement.maxWidth);
  }
  return *m_leastWidth + margin;
}

void Element::place(const QRect& slot) {
  const QRect box = slot.marginsRemoved(placement.margin.margins(parentWidget()->isRightToLeft()));
  // A slot smaller than the margin would give a negative size.
  setGeometry({box.topLeft(), box.size().expandedTo({0, 0})});
  // After forgetLayout() the arranged size is invalid and equals no real one, so the items are
  // placed again even if the box has kept its size.
  if (m_arrangedSize != size()) layOut();
}

void Element::placeItem(Element* item, const QRect& slot) {
  item->place(QStyle::visualRect(layoutDirection(), contentRect(), slot));
}

void Element::layOut() {
  // Set before arrange(), so that an invalidate() from inside it is not overwritten.
  m_arrangedSize = size();
  arrange(contentRect());
}

bool Element::yieldsHeight() const {
  // A fixed height, with both limits equal, does not yield even if an item inside could scroll.
  return placement.minHeight < placement.maxHeight && std::ranges::any_of(items(), &Element::yieldsHeight);
}

QSize Element::measureContent(int maxWidth) {
  QSize size(0, 0);
  // Width and height grow apart: items of 80x20 and 50x40 need 80x40.
  for (Element* item : items()) size = size.expandedTo(item->measure(maxWidth));
  return size;
}

int Element::leastContentWidth() {
  int least = 0;
  for (Element* item : items()) least = std::max(least, item->leastWidth());
  return least;
}

void Element::arrange(const QRect& area) {
  for (Element* item : items()) {
    const Placement& wish = item->placement;
    QSize size = item->measure(area.width()).boundedTo(area.size());
    // Slots include the margin, so it is added to the item's limits. In an area 300 wide, an item
    // with a `maxWidth` of 200 and side margins of 10 gets a slot of 220, centred with 40 on each
    // side.
    const QSize most = area.size().boundedTo(QSize(wish.maxWidth, wish.maxHeight) + wish.margin.size());
    Qt::Alignment anchor = wish.anchor;
    if (!(anchor & Qt::AlignHorizontal_Mask)) {
      size.setWidth(most.width());
      anchor |= Qt::AlignHCenter;
    }
    if (!(anchor & Qt::AlignVertical_Mask)) {
      size.setHeight(most.height());
      anchor |= Qt::AlignVCenter;
    }
    // Aligned as in a left-to-right language, since placeItem() does the mirroring; doing it here
    // too would undo it.
    placeItem(item, QStyle::alignedRect(Qt::LeftToRight, anchor, size, area));
  }
}

void Element::forgetLayout() {
  m_sizes.clear();
  m_leastWidth.reset();
  m_arrangedSize = {};
}

void Element::invalidate() {
  forgetLayout();
  if (Element* parent = parentElement()) return parent->invalidate();
  // A hidden root needs no request: its Show event finds the arranged size cleared and lays out
  // then.
  if (isVisible()) QApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void Element::restyle() {
  // Not items(), so that elements out of the layout have no outdated sizes when they return.
  for (QObject* child : children()) {
    if (auto* item = dynamic_cast<Element*>(child)) item->restyle();
  }
  invalidate();
  update();
}

TextStyle Element::inheritedStyle() const {
  const Element* parent = parentElement();
  return parent ? textStyle.over(parent->inheritedStyle()) : textStyle;
}

double Element::inheritedOpacity() const {
  const Element* parent = parentElement();
  // Opacities multiply: 0.5 inside 0.5 is drawn at 0.25.
  return parent ? opacity * parent->inheritedOpacity() : opacity;
}

Color Element::foreground() const {
  return isEnabled() ? inheritedStyle().foreground() : colors::disabled;
}

QString Element::spokenText() const {
  if (!accessibleName().isEmpty()) return accessibleName();
  if (!ownText().isEmpty()) return ownText();
  QStringList texts;
  for (const Element* item : items()) texts.append(item->spokenText());
  texts.removeAll("");
  return texts.join(", ");
}

QSize Element::sizeHint() const {
  return const_cast<Element*>(this)->measure(kUnbounded);
}

bool Element::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::LayoutDirectionChange:
      invalidate();
      update();
      break;
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::Show:
      // Elements inside another are laid out by its place(), so only the topmost acts. Show after
      // Resize does nothing if the size is already arranged.
      if (!parentElement() && m_arrangedSize != size()) {
        layOut();
        placeShadows(*this);
      }
      break;
    default: break;
  }
  return QWidget::event(event);
}

void Element::clipToAncestors(QPainter& painter) const {
  for (const Element* outer = this; outer; outer = outer->parentElement()) {
    if (!outer->decoration.clips) continue;
    // The ancestor's box in this element's own coordinates, which the painter uses.
    const QRect box(-mapTo(outer, QPoint()), outer->size());
    const int corner = qCeil(std::max(outer->decoration.topRadius, outer->decoration.bottomRadius));
    // Keeping `corner` away from both sides, or from both top and bottom, spares the path clip.
    // With radii of 12 in a box 200x100, a rect from x 12 to 188 within its height needs none.
    const bool clearOfCorners = box.adjusted(corner, 0, -corner, 0).contains(rect()) ||
                                box.adjusted(0, corner, 0, -corner).contains(rect());
    if (outer != this && !clearOfCorners)
      painter.setClipPath(outer->decoration.shape(box, 0, outer->isRightToLeft()), Qt::IntersectClip);
  }
}

void Element::paintEvent(QPaintEvent*) {
  const AppTheme::LightScope light(isDrawnLight(*this));
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setLayoutDirection(layoutDirection());
  painter.setOpacity(inheritedOpacity());
  clipToAncestors(painter);

  Decoration box = decoration;
  if (greysOut && !isEnabled()) {
    // Asked before the gradient is dropped, so that a box filled by a gradient alone turns grey
    // too.
    if (box.isFilled()) box.fill = colors::disabledFill;
    if (box.border.color != Color()) box.border.color = colors::disabledFill;
    box.gradient = {};
  }
  box.paint(painter, rect());
  painter.save();
  paintContent(painter);
  painter.restore();
  // Drawn last, so that the tint and the focus ring lie over the content.
  if (const Pressable* pressable = Pressable::find(*this)) pressable->paint(painter);
}

bool isDrawnLight(const QWidget& widget) {
  // Unlike parentElement(), this climbs on through widgets that are not elements.
  for (const QWidget* around = &widget; around; around = around->parentWidget()) {
    if (const auto* element = dynamic_cast<const Element*>(around); element && element->alwaysLight)
      return true;
  }
  return false;
}

}  // namespace vesk
