// Makes an element a control: it takes clicks, Enter and Space, and shows hover, press and keyboard focus.
#pragma once

#include "ui/view/element.h"

namespace vesk {

using Action = std::function<void()>;

// Runs a handler so that the tasks it starts belong to `owner`. It may remove the view that holds it.
void runAction(const QObject* owner, Action action);

class Pressable : public QObject {
public:
  static Pressable* find(const Element& element);
  static Pressable& of(Element& element);

  Action action;
  bool ignoresPresses = false;  // Without looking disabled.

  void trigger() const;
  void paint(QPainter& painter) const;

protected:
  bool eventFilter(QObject*, QEvent* event) override;

private:
  explicit Pressable(Element& element);

  bool handleMouse(const QMouseEvent& event);
  bool handleKey(const QKeyEvent& event) const;

  Element& m_element;
  bool m_down = false;
  bool m_showsFocus = false;
  Observable<double> m_tint;
  State<double> m_wantedTint;
};

}  // namespace vesk
