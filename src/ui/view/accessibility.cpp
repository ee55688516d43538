/*
 * Supplies Qt's accessibility layer with an interface for each Element. After
 * installAccessibility(), Qt asks describe() for one, and its methods look up the element and its
 * Pressable anew at every call, falling back to the plain widget's answers where there is none.
 */
#include "ui/view/accessibility.h"

#include "ui/view/pressable.h"

#include <QAccessibleWidget>

namespace vesk {
namespace {

class AccessibleElement : public QAccessibleWidget {
public:
  using QAccessibleWidget::QAccessibleWidget;

  QAccessible::Role role() const override { return element() ? element()->role : QAccessible::Client; }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || !element()) return QAccessibleWidget::text(kind);
    // What can be pressed and static text speak their own content; other elements have only the
    // name set on the widget.
    return pressable() || role() == QAccessible::StaticText ? element()->spokenText()
                                                            : widget()->accessibleName();
  }

  QAccessible::State state() const override {
    QAccessible::State result = QAccessibleWidget::state();
    if (!element()) return result;
    result.checkable = element()->checked.has_value();
    result.checked = element()->checked.value_or(false);
    return result;
  }

  QStringList actionNames() const override {
    return (pressable() ? QStringList{pressAction()} : QStringList()) + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    // Toggling counts as pressing, so a checkable element reacts to either action.
    const bool presses = name == pressAction() || name == toggleAction();
    presses&& pressable() ? pressable() -> trigger() : QAccessibleWidget::doAction(name);
  }

private:
  Element* element() const { return dynamic_cast<Element*>(object()); }
  Pressable* pressable() const { return element() ? Pressable::find(*element()) : nullptr; }
};

QAccessibleInterface* describe(const QString&, QObject* object) {
  auto* element = dynamic_cast<Element*>(object);
  // Null leaves the object to Qt's other factories.
  return element ? new AccessibleElement(element) : nullptr;
}

}  // namespace

void installAccessibility() {
  QAccessible::installFactory(describe);
}

}  // namespace vesk
