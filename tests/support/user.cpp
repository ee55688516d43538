#include "support/user.h"

#include "ui/layout/scroll_view.h"
#include "ui/overlay/overlay_host.h"

#include <QTest>
#include <QWindow>

namespace vesk {
namespace {

QString ownTextOf(const QWidget* widget) {
  const auto* element = dynamic_cast<const Element*>(widget);
  return element ? element->ownText() : QString();
}

QString spokenTextOf(const QWidget* widget) {
  const auto* element = dynamic_cast<const Element*>(widget);
  return element ? element->spokenText() : widget->accessibleName();
}

bool isControl(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (widget->focusPolicy() & Qt::TabFocus) return true;
  }
  return false;
}

void collect(QWidget* widget, QList<QWidget*>& found) {
  if (widget->isHidden()) return;
  found.append(widget);
  QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  if (const auto* host = dynamic_cast<OverlayHost*>(widget)) {
    children = children.mid(children.indexOf(host->activeScope()));
    children.removeIf([](QWidget* child) {
      const auto* layer = dynamic_cast<Layer*>(child);
      return layer && !layer->isOpen();
    });
  }
  for (QWidget* child : children) collect(child, found);
}

}  // namespace

void settleViews() {
  for (int round = 0; round < 4; ++round) {
    settle();
    QCoreApplication::sendPostedEvents();
  }
}

User::User(QWidget& window) : m_window(window) {
  window.show();
  window.activateWindow();
  settleViews();
}

QList<QWidget*> User::inReach() const {
  settleViews();
  QList<QWidget*> found;
  collect(&m_window, found);
  return found;
}

QWidget* User::find(const QString& target) const {
  QWidget* best = nullptr;
  for (QWidget* widget : inReach()) {
    if (widget->objectName() == target) return widget;
    const bool matches = widget->accessibleName() == target || ownTextOf(widget) == target;
    // A button wins over a heading with the same words.
    if (matches && (!best || (!isControl(best) && isControl(widget)))) best = widget;
  }
  return best;
}

QWidget& User::await(const QString& target, bool enabled) const {
  QWidget* found = nullptr;
  if (!eventually([&] { return (found = find(target)) && (!enabled || found->isEnabled()); })) {
    throw StateError((found ? "Disabled: " : "Not on screen: ") + target +
                     "\nThere is: " + texts().join(" | "));
  }
  return *found;
}

QWidget& User::waitFor(const QString& target) const {
  return await(target, false);
}

void User::press(const QString& target) const {
  QWidget& widget = await(target, true);
  reveal(&widget);
  clickAt(widget.mapTo(&m_window, widget.rect().center()));
}

void User::clickAt(QPoint point) const {
  settleViews();
  QTest::mouseClick(m_window.window()->windowHandle(), Qt::LeftButton, {},
                    m_window.mapTo(m_window.window(), point));
  settleViews();
}

void User::type(const QString& target, const QString& input) const {
  press(target);
  key(Qt::Key_A, Qt::ControlModifier);
  key(Qt::Key_Delete);
  for (const QChar letter : input) {
    QTest::sendKeyEvent(QTest::Click, m_window.window()->windowHandle(), Qt::Key_unknown, QString(letter),
                        {});
  }
  settleViews();
}

void User::key(Qt::Key code, Qt::KeyboardModifiers modifiers) const {
  settleViews();
  QTest::keyClick(m_window.window()->windowHandle(), code, modifiers);
  settleViews();
}

void User::scroll(const QString& target, int notches) const {
  QWidget* widget = &waitFor(target);
  while (widget && !dynamic_cast<ScrollView*>(widget)) widget = widget->parentWidget();
  if (!widget) throw StateError("Does not scroll: " + target);
  QWheelEvent turn({}, {}, {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase,
                   false);
  QCoreApplication::sendEvent(widget, &turn);
  settleViews();
}

QStringList User::texts() const {
  QStringList all;
  for (const QWidget* widget : inReach()) all.append(ownTextOf(widget));
  all.removeAll("");
  return all;
}

QString User::textOf(const QString& target) const {
  const QWidget& widget = waitFor(target);
  const QWidget* inner = widget.focusProxy() ? widget.focusProxy() : &widget;
  return dynamic_cast<const Element*>(inner) ? spokenTextOf(inner) : ownTextOf(inner->parentWidget());
}

QString User::focused() const {
  const QWidget* widget = m_window.window()->focusWidget();
  if (!widget) return {};
  return widget->objectName().isEmpty() ? spokenTextOf(widget) : widget->objectName();
}

bool User::sees(const QString& fragment) const {
  return !texts().filter(fragment).isEmpty();
}

bool User::comesToSee(const QString& fragment) const {
  return eventually([&] { return sees(fragment); });
}

}  // namespace vesk
