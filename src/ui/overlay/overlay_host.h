// The root of a window: its content, the layers above that, and notices on top. It keeps the keyboard inside
// the top layer, shows tooltips, and mirrors everything for a language that is written from the right.
#pragma once

#include "ui/overlay/layer.h"

namespace vesk {

class OverlayHost : public Element {
public:
  OverlayHost(View content, View notices);

  static OverlayHost* around(const QWidget* widget);

  void open(Layer* layer);
  Layer* topLayer() const;
  QWidget* activeScope() const;  // The top layer, or else the content.

protected:
  void arrange(const QRect& area) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool handleKey(QObject* receiver, const QKeyEvent& event);
  void letPointerThroughNotices(QPointF global);
  bool showTooltip(const QWidget& target);
  void hideTooltip();

  Element* m_content;
  Element* m_notices;
  QPointer<Element> m_tooltip;
  QRect m_tooltipAnchor;
};

}  // namespace vesk
