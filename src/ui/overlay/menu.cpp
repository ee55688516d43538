/*
 * Builds a popup menu from a list of items and opens it as a layer of the overlay host around the
 * anchor. The layer is opened before its rows are made, since each row's tap handler needs it to
 * close it. Up and down keys move the focus among the rows. An anchor outside a host gets no menu.
 */
#include "ui/overlay/menu.h"

#include "ui/controls/buttons.h"
#include "ui/controls/graphics.h"
#include "ui/controls/surfaces.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"
#include "ui/layout/scroll_view.h"
#include "ui/overlay/overlay_host.h"
#include "ui/view/focus.h"
#include "ui/view/keyboard_const.h"

#include <QKeyEvent>

namespace vesk {
namespace {

View entry(const MenuItem& item, Layer* layer, const Lifetime& owner) {
  if (item.separator) return divider().margin(0, 4);
  const View view = row(item.icon ? icon(*item.icon, 20) : View(), text(item.label).maxLines(1))
                        .spacing(12)
                        .padding(12, 0, 20, 0)
                        .height(40)
                        .minWidth(140)
                        .radius(8)
                        .disabledWhile(!item.action)
                        .onTap([layer, owner, action = item.action] {
                          // The action runs under the anchor's lifetime rather than the layer's,
                          // so closing the menu first does not end the work it starts.
                          layer->close();
                          runCallback(owner, action);
                        });
  view.element()->role = QAccessible::MenuItem;
  return item.selected
             ? view.color(colors::primary).weight(600).background(colors::primary.opacity(0.1)).autofocus()
             : view;
}

}  // namespace

void showMenu(QWidget* anchor, const QList<MenuItem>& items, std::optional<QPoint> point) {
  OverlayHost* host = OverlayHost::around(anchor);
  if (!host) return;
  // Without a point the box is the whole anchor in host coordinates, say 120 by 40; with one it is
  // 0 by 0 at that point.
  const QRect box(anchor->mapTo(host, point.value_or(QPoint())), point ? QSize(0, 0) : anchor->size());
  auto* layer = new Layer(LayerKind::menu, {}, box);
  host->open(layer);

  const auto step = [layer](const QKeyEvent& event) {
    if (!KeyboardConst::verticalArrows.contains(event.key())) return false;
    layer->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    moveFocus(*layer, event.key() == Qt::Key_Down);
    reveal(layer->focusWidget());
    return true;
  };
  const View list = column(each(items, [&](const MenuItem& item) { return entry(item, layer, anchor); }));
  layer->setContent(scrollView(list.padding(6).onKey(step)).maxHeight(372));
  // The host focuses the layer itself on opening, so the layer needs the handler too: with no
  // selected row, the first arrow key arrives here.
  View(layer).onKey(step);
}

View menuButton(Icon symbol, Text name, std::function<QList<MenuItem>()> items) {
  const View button = iconButton(symbol, std::move(name), [] {});
  // The items are asked for at each tap, so the menu reflects the state of that moment.
  return button.onTap([button, items = std::move(items)] { showMenu(button, items()); });
}

}  // namespace vesk
