/*
 * Carries out the modifiers of a View by writing to the Element it points at. Most take an
 * observable and pass it to keep(), which binds it to one field and asks for a layout, a repaint
 * or a restyle when that field really changes. Those with plain arguments mostly just store them,
 * so they belong to the time before the first layout. A widget of another kind is first wrapped in
 * an Embedded, and event handlers hang on the widget as EventHook children. The element is used
 * without a check, so a modifier must not be called on an empty View.
 */
#include "ui/view/view.h"

#include "base/post.h"
#include "ui/view/animation.h"

#include <QKeyEvent>

namespace vesk {
namespace {

// Gives a widget that is not the kit's a place in the layout.
class Embedded : public Element {
public:
  // Taking the widget as a child also takes ownership: Qt deletes it together with this wrapper.
  explicit Embedded(QWidget* widget) : m_widget(widget) { widget->setParent(this); }

protected:
  // A widget whose height follows its width takes all the width on offer. Any other gets its hint,
  // raised to its minimum in each direction: a hint of 80x20 with a minimum of 100x10 gives
  // 100x20.
  QSize measureContent(int maxWidth) override {
    if (m_widget->hasHeightForWidth()) return {maxWidth, m_widget->heightForWidth(maxWidth)};
    return m_widget->sizeHint().expandedTo(m_widget->minimumSize());
  }

  void arrange(const QRect& area) override { m_widget->setGeometry(area); }

private:
  QWidget* m_widget;
};

// Runs a handler for one type of event on one widget. It is a child of that widget and dies with
// it, so callers create it with `new` and keep no pointer.
class EventHook : public QObject {
public:
  EventHook(QWidget* widget, QEvent::Type type, std::function<bool(QEvent&)> handler)
      : QObject(widget), m_type(type), m_handler(std::move(handler)) {
    widget->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    bool handled = false;
    // `handled` is filled in by reference, which relies on the action having run when runAction()
    // returns.
    if (event->type() == m_type) runAction(watched, [&] { handled = m_handler(*event); });
    // Returning true only stops delivery to this widget. A key event must be accepted as well, or
    // Qt would offer it to the parent next.
    if (handled) event->accept();
    return handled;
  }

private:
  QEvent::Type m_type;
  std::function<bool(QEvent&)> m_handler;
};

// The shadow is painted by a widget of its own, which an update of the element alone would leave
// stale.
void repaint(Element& element) {
  element.update();
  if (element.shadowWidget) element.shadowWidget->update();
}

// Keeps a field of the element equal to `value`, and calls `refresh` when that changed it.
template <class T, class Field, class Refresh>
View keep(Element* element, Field& field, Observable<T> value, Refresh refresh) {
  // The callback keeps a reference to the field, so the field must live as long as the binding;
  // callers pass fields of the element itself.
  element->bind(std::move(value), [element, &field, refresh](const T& now) {
    // The new value is stored before `refresh` runs, so a refresh reads the current state. A field
    // of 8 that is told 8 again refreshes nothing.
    if (std::exchange(field, now) != now) std::invoke(refresh, *element);
  });
  return element;
}

template <class T>
View keepInLayout(Element* element, T& field, Observable<T> value) {
  return keep(element, field, std::move(value), &Element::invalidate);
}

// The part of a control that takes the keyboard.
QWidget* keyTarget(QWidget* widget) {
  // Looked up when a modifier runs, so a focus proxy set later is not noticed.
  return widget->focusProxy() ? widget->focusProxy() : widget;
}

}  // namespace

// A null widget leaves the View empty. Another kind of widget gets a new wrapper each time, which
// takes it from its former parent, so pass the View on, not the raw widget.
View::View(QWidget* widget) : m_element(dynamic_cast<Element*>(widget)) {
  if (widget && !m_element) m_element = new Embedded(widget);
}

View View::width(Observable<int> pixels) const {
  return minWidth(pixels).maxWidth(pixels);
}

View View::height(Observable<int> pixels) const {
  return minHeight(pixels).maxHeight(pixels);
}

View View::minWidth(Observable<int> pixels) const {
  return keepInLayout(m_element, m_element->placement.minWidth, std::move(pixels));
}

View View::maxWidth(Observable<int> pixels) const {
  return keepInLayout(m_element, m_element->placement.maxWidth, std::move(pixels));
}

View View::minHeight(Observable<int> pixels) const {
  return keepInLayout(m_element, m_element->placement.minHeight, std::move(pixels));
}

View View::maxHeight(Observable<int> pixels) const {
  return keepInLayout(m_element, m_element->placement.maxHeight, std::move(pixels));
}

// An item cannot both fill the width and keep its own, so a hug() made earlier is dropped.
View View::fullWidth() const {
  m_element->placement.fillsWidth = true;
  m_element->placement.hugs = false;
  return *this;
}

View View::hug() const {
  m_element->placement.hugs = true;
  return *this;
}

View View::keepWhole() const {
  m_element->placement.keepsWhole = true;
  return *this;
}

View View::expand(int flex) const {
  m_element->placement.flex = flex;
  return *this;
}

View View::alignSelf(Align where) const {
  m_element->placement.align = where;
  return *this;
}

View View::at(Qt::Alignment anchor) const {
  m_element->placement.anchor = anchor;
  return *this;
}

View View::margin(Observable<Insets> insets) const {
  return keepInLayout(m_element, m_element->placement.margin, std::move(insets));
}

View View::padding(Observable<Insets> insets) const {
  return keepInLayout(m_element, m_element->arrangement.padding, std::move(insets));
}

View View::spacing(Observable<int> pixels) const {
  return keepInLayout(m_element, m_element->arrangement.spacing, std::move(pixels));
}

View View::align(Align where) const {
  m_element->arrangement.align = where;
  return *this;
}

View View::justify(Justify where) const {
  m_element->arrangement.justify = where;
  return *this;
}

View View::leftToRight() const {
  m_element->setLayoutDirection(Qt::LeftToRight);
  return *this;
}

View View::background(Observable<Color> fill) const {
  return keep(m_element, m_element->decoration.fill, std::move(fill), repaint);
}

View View::gradient(Observable<Gradient> fill) const {
  return keep(m_element, m_element->decoration.gradient, std::move(fill), repaint);
}

// Two bindings, so colour and thickness can change independently. Both only repaint; a thicker
// line asks for no new layout.
View View::border(Observable<Color> line, Observable<double> thickness) const {
  keep(m_element, m_element->decoration.border.color, std::move(line), repaint);
  return keep(m_element, m_element->decoration.border.width, std::move(thickness), repaint);
}

View View::radius(double top, double bottom) const {
  m_element->decoration.topRadius = top;
  m_element->decoration.bottomRadius = bottom;
  return *this;
}

// The shared top radius gets the larger corner: radius(4, 12, 0) stores 4 and 12 for the corners,
// 12 for the top and 0 for the bottom.
View View::radius(double topStart, double topEnd, double bottom) const {
  m_element->decoration.topStartRadius = topStart;
  m_element->decoration.topEndRadius = topEnd;
  return radius(std::max(topStart, topEnd), bottom);
}

// The shadow's widget may need another place as well as new paint, hence the layout besides the
// repaint.
View View::shadow(Observable<Shadow> cast) const {
  return keep(m_element, m_element->decoration.shadow, std::move(cast), [](Element& element) {
    element.invalidate();
    repaint(element);
  });
}

View View::clip() const {
  m_element->decoration.clips = true;
  return *this;
}

View View::opacity(Observable<double> value) const {
  return keep(m_element, m_element->opacity, std::move(value), repaint);
}

// Laid over the style already there, so chained calls such as font() and lineHeight() add to each
// other.
View View::style(const TextStyle& changes) const {
  m_element->textStyle = changes.over(m_element->textStyle);
  m_element->restyle();
  return *this;
}

View View::color(Observable<Color> ink) const {
  return keep(m_element, m_element->textStyle.color, std::move(ink), repaint);
}

View View::alwaysLight() const {
  m_element->alwaysLight = true;
  m_element->update();
  return *this;
}

// Size and weight change the room a text needs, so they restyle, where color() only repaints.
View View::fontSize(Observable<double> pixels) const {
  return keep(m_element, m_element->textStyle.size, std::move(pixels), &Element::restyle);
}

View View::weight(Observable<int> value) const {
  return keep(m_element, m_element->textStyle.weight, std::move(value), &Element::restyle);
}

View View::named(const QString& name) const {
  m_element->setObjectName(name);
  return *this;
}

// The name goes on the widget that takes the focus, since that is the one a screen reader
// announces. It must live as long as the element, which holds the binding.
View View::accessibleName(Text name) const {
  m_element->bind(std::move(name),
                  [target = keyTarget(m_element)](const QString& now) { target->setAccessibleName(now); });
  return *this;
}

View View::tooltip(Text message) const {
  m_element->bind(std::move(message),
                  [element = m_element](const QString& now) { element->setToolTip(now); });
  return *this;
}

View View::visibleWhile(Observable<bool> condition) const {
  m_element->bind(std::move(condition), [element = m_element](bool now) { element->setPresent(now); });
  return *this;
}

View View::disabledWhile(Observable<bool> condition) const {
  m_element->bind(std::move(condition), [element = m_element](bool now) { element->setDisabled(now); });
  return *this;
}

View View::checkedWhile(Observable<bool> condition, QAccessible::Role role) const {
  m_element->role = role;
  return keep(m_element, m_element->checked, std::move(condition), [](Element& element) {
    // keep() has already stored the new value, so skipping the announcement loses no state.
    if (!QAccessible::isActive() || !element.isVisible()) return;
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is true for unchecking too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(&element, changed);
    QAccessible::updateAccessibility(&event);
  });
}

View View::onTap(Action action) const {
  // Tested first, so that an empty action does not overwrite one set earlier.
  if (action) Pressable::of(*m_element).action = std::move(action);
  return *this;
}

View View::onKey(std::function<bool(const QKeyEvent&)> handler) const {
  new EventHook(keyTarget(m_element), QEvent::KeyPress, [handler = std::move(handler)](QEvent& event) {
    // The cast holds because the hook passes on KeyPress events only.
    return handler(static_cast<QKeyEvent&>(event));
  });
  return *this;
}

View View::onEvent(QEvent::Type type, std::function<bool(QEvent&)> handler) const {
  new EventHook(m_element, type, std::move(handler));
  return *this;
}

View View::ignorePointer() const {
  m_element->setAttribute(Qt::WA_TransparentForMouseEvents);
  return *this;
}

View View::autofocus() const {
  // Posted, because the element usually has no parent yet while its modifiers run.
  post(m_element, [element = m_element] { element->setFocus(); });
  return *this;
}

View View::fadeIn() const {
  const State<double> shown;
  // The opacity is bound at its starting value first, and the change to 1 comes in a later turn.
  // Set at once, it would leave the animation nothing to run through.
  post(m_element, [shown] { shown.set(1); });
  return opacity(animated(m_element, shown));
}

}  // namespace vesk
