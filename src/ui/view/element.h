// The widget behind every view, and the kit's own layout: a parent offers a width, the child answers with its
// size, and the parent places it. That gets wrapped text right at any depth, which QLayout does not.
//
// A plain Element lays its items on top of each other. Screens use the builders, not this class.
#pragma once

#include "base/observable.h"
#include "ui/theme/typography.h"
#include "ui/view/decoration.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace vesk {

inline constexpr int kUnbounded = 1'000'000;

struct Insets {
  int start = 0;
  int top = 0;
  int end = 0;
  int bottom = 0;

  bool operator==(const Insets&) const = default;

  QSize size() const { return {start + end, top + bottom}; }
  QMargins margins(bool mirrored) const {
    return {mirrored ? end : start, top, mirrored ? start : end, bottom};
  }
};

enum class Justify { start, center, end, spaceBetween };

// What an element asks of its parent.
struct Placement {
  Insets margin;
  int minWidth = 0;
  int maxWidth = kUnbounded;
  int minHeight = 0;
  int maxHeight = kUnbounded;
  int flex = 0;
  bool fillsWidth = false;
  bool hugs = false;           // Is not stretched across a column.
  bool keepsWhole = false;     // Its least width is its natural one.
  std::optional<Align> align;  // Across a row or column.
  Qt::Alignment anchor;        // In a stack; an axis without one is filled.
};

// How an element lays out its items.
struct Arrangement {
  Insets padding;
  int spacing = 0;
  Align align = Align::stretch;
  Justify justify = Justify::start;
};

class Element : public QWidget {
public:
  Placement placement;
  Arrangement arrangement;
  Decoration decoration;
  TextStyle textStyle;
  double opacity = 1;
  bool greysOut = false;     // Loses its colours while it is disabled.
  bool alwaysLight = false;  // It and its items keep the light theme's colours.
  QAccessible::Role role = QAccessible::Client;
  std::optional<bool> checked;
  QPointer<QWidget> shadowWidget;

  void add(Element* item);
  void discard();  // Leaves the layout now, and is deleted once the running handler has returned.
  void setPresent(bool present);
  virtual bool takesSpace() const { return m_present; }

  Element* parentElement() const { return dynamic_cast<Element*>(parentWidget()); }
  QList<Element*> items() const;  // Those that take space.

  // Both count the margin in. The height holds for every width from the answered one up to `maxWidth`.
  QSize measure(int maxWidth);
  void place(const QRect& slot);

  // The narrowest it can be without cutting a word, margin included.
  int leastWidth();

  // Whether it can do with less height than it asked for, by scrolling.
  virtual bool yieldsHeight() const;

  void invalidate();  // After a change that may alter its size.
  void restyle();     // After a change that its items inherit.

  TextStyle inheritedStyle() const;
  double inheritedOpacity() const;
  Color foreground() const;

  virtual QString ownText() const { return {}; }
  QString spokenText() const;  // Its accessible name, or else the texts inside it.

  // Applies the value now and after each change, for as long as the element lives.
  template <class T, class Apply>
  void bind(Observable<T> value, Apply apply) {
    watch(this, [value = std::move(value), apply] {
      const T now = value.get();
      untracked([&] { apply(now); });
    });
  }

  QSize sizeHint() const override;

protected:
  virtual QSize measureContent(int maxWidth);
  virtual int leastContentWidth();  // That of its widest item, by default.
  virtual void arrange(const QRect& area);
  virtual void paintContent(QPainter&) {}

  QRect contentRect() const { return rect().marginsRemoved(arrangement.padding.margins(isRightToLeft())); }
  void attach(Element* item);                        // As add(), for items that do not affect the size.
  void placeItem(Element* item, const QRect& slot);  // `slot` as it would be in a left-to-right language.
  void layOut();
  void forgetLayout();  // Of itself alone, as invalidate() does for it and all around it.

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent*) override;

private:
  void clipToAncestors(QPainter& painter) const;

  QHash<int, QSize> m_sizes;
  std::optional<int> m_leastWidth;
  QSize m_arrangedSize;
  bool m_present = true;
};

// Whether `widget` is drawn in the light theme's colours, being in an element that keeps them.
bool isDrawnLight(const QWidget& widget);

}  // namespace vesk
