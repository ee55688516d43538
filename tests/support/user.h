// Works a window as a person would: by what is on screen, and with real input events.
//
// A target is the name given with named(), or a whole text, field label or accessible name. What lies behind
// a dialog is out of reach. Each action waits for its target, and throws with what is on screen if none
// comes.
#pragma once

#include "support/waiting.h"

#include <QWidget>

namespace vesk {

// Lets bindings, rebuilds and layouts follow each other to their end.
void settleViews();

class User {
public:
  explicit User(QWidget& window);  // Shows and activates it.

  QWidget* find(const QString& target) const;  // Null when it is not there now.
  QWidget& waitFor(const QString& target) const;

  void press(const QString& target) const;  // Waits until it is enabled, and scrolls to it.
  void clickAt(QPoint point) const;
  void type(const QString& target, const QString& input) const;  // In place of what the field holds.
  void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {}) const;
  void scroll(const QString& target, int notches) const;  // Positive is down.

  QStringList texts() const;
  QString textOf(const QString& target) const;
  QString focused() const;  // The name of the control that has the keyboard, or else its text.
  bool sees(const QString& fragment) const;
  [[nodiscard]] bool comesToSee(const QString& fragment) const;

private:
  QList<QWidget*> inReach() const;
  QWidget& await(const QString& target, bool enabled) const;

  QWidget& m_window;
};

}  // namespace vesk
