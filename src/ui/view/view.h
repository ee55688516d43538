// What every builder returns: a handle on a widget, which its parent will own. Each modifier changes that
// same widget and returns it, so their order does not matter.
#pragma once

#include "ui/view/live.h"
#include "ui/view/pressable.h"

namespace vesk {

class View {
public:
  View() = default;  // No view: containers skip it, and it takes no modifiers.
  View(QWidget* widget);

  operator QWidget*() const { return m_element; }
  Element* element() const { return m_element; }

  // Size and place.
  View width(Observable<int> pixels) const;
  View height(Observable<int> pixels) const;
  View size(int side) const { return size(side, side); }
  View size(int across, int down) const { return width(across).height(down); }
  View minWidth(Observable<int> pixels) const;
  View maxWidth(Observable<int> pixels) const;
  View minHeight(Observable<int> pixels) const;
  View maxHeight(Observable<int> pixels) const;
  View fullWidth() const;
  View hug() const;                 // Keeps its own width in a column.
  View keepWhole() const;           // Is cut, as a word would be, only where a row has no room for all.
  View expand(int flex = 1) const;  // Takes what is left of its row or column.
  View alignSelf(Align where) const;
  View at(Qt::Alignment anchor) const;  // In a stack. Left and right mean start and end.
  View margin(Observable<Insets> insets) const;
  View margin(int horizontal, int vertical) const {
    return margin(Insets{horizontal, vertical, horizontal, vertical});
  }
  View margin(int start, int top, int end, int bottom) const {
    return margin(Insets{start, top, end, bottom});
  }

  // Its items.
  View padding(Observable<Insets> insets) const;
  View padding(int all) const { return padding(all, all); }
  View padding(int horizontal, int vertical) const {
    return padding(horizontal, vertical, horizontal, vertical);
  }
  View padding(int start, int top, int end, int bottom) const {
    return padding(Insets{start, top, end, bottom});
  }
  View spacing(Observable<int> pixels) const;
  View align(Align where) const;      // Across a row or column.
  View justify(Justify where) const;  // Along it.
  View leftToRight() const;

  // Its box.
  View background(Observable<Color> fill) const;
  View gradient(Observable<Gradient> fill) const;
  View border(Observable<Color> line, Observable<double> thickness = 1) const;
  View radius(double all) const { return radius(all, all); }
  View radius(double top, double bottom) const;
  View radius(double topStart, double topEnd, double bottom) const;  // Start: where a line of text starts.
  View round() const { return radius(kUnbounded); }
  View shadow(Observable<Shadow> cast = Shadow{}) const;
  View clip() const;
  View opacity(Observable<double> value) const;

  // The texts and icons inside it.
  View style(const TextStyle& changes) const;
  View style(Type type) const { return style(TextStyle::of(type)); }
  View color(Observable<Color> ink) const;
  View alwaysLight() const;  // Keeps the light theme's colours, whatever the theme.
  View fontSize(Observable<double> pixels) const;
  View weight(Observable<int> value) const;
  View font(double pixels, int value) const { return style({.size = pixels, .weight = value}); }
  View lineHeight(double factor) const { return style({.lineHeight = factor}); }
  View letterSpacing(double pixels) const { return style({.letterSpacing = pixels}); }
  View tabular() const { return style({.face = Face::tabular}); }
  View monospace() const { return style({.face = Face::monospace}); }
  View textAlign(Align where) const { return style({.align = where}); }
  View maxLines(int lines) const { return style({.maxLines = lines}); }  // Then an ellipsis.

  // Behaviour.
  View named(const QString& name) const;  // For journeys to find it by.
  View accessibleName(Text name) const;
  View tooltip(Text message) const;
  View visibleWhile(Observable<bool> condition) const;
  View disabledWhile(Observable<bool> condition) const;
  View checkedWhile(Observable<bool> condition, QAccessible::Role role) const;  // For screen readers.
  View onTap(Action action) const;                                  // An empty action adds nothing.
  View onKey(std::function<bool(const QKeyEvent&)> handler) const;  // True consumes the key.
  View onEvent(QEvent::Type type, std::function<bool(QEvent&)> handler) const;
  View ignorePointer() const;
  View autofocus() const;
  View fadeIn() const;

private:
  Element* m_element = nullptr;
};

}  // namespace vesk
