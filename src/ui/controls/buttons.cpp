#include "ui/controls/buttons.h"

#include "ui/controls/graphics.h"
#include "ui/controls/progress.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"

namespace vesk {
namespace {

View pressable(View view, Action action) {
  Element& element = *view.element();
  element.greysOut = true;
  element.placement.hugs = true;
  element.setEnabled(action != nullptr);
  Pressable::of(element).action = std::move(action);
  return view;
}

// In the colour of the label.
View buttonSpinner() {
  const View ring = spinner(18, 2);
  ring.element()->textStyle.color.reset();
  return ring;
}

// While loading, presses are ignored.
View styledButton(const View& view, const Observable<bool>& loading, bool acts) {
  view.element()->bind(loading, [element = view.element(), acts](bool now) {
    Pressable::of(*element).ignoresPresses = now;
    if (!acts) element->setEnabled(now);
  });
  return view.style(Type::label).textAlign(Align::center).maxLines(2).radius(12).padding(20, 6).minHeight(48);
}

View button(Text label, Action action, const ButtonOptions& options) {
  const Observable<bool> loading = options.loading;
  const bool acts = action != nullptr;
  if (options.labelWhileLoading) {
    const auto symbol = options.icon;
    const View lead = dynamic([loading, symbol] {
      if (loading.get()) return buttonSpinner();
      return symbol ? icon(*symbol, 18) : View();
    });
    const View face = row(lead, text(std::move(label))).spacing(8);
    return styledButton(pressable(stack(face.at(Qt::AlignCenter)), std::move(action)), loading, acts);
  }
  // The label keeps its place while it is not shown, so that the button keeps its width.
  const View face = row(options.icon ? icon(*options.icon, 18) : View(), text(std::move(label)))
                        .spacing(8)
                        .opacity([loading] { return loading.get() ? 0.0 : 1.0; });
  const View busy = dynamic([loading] { return loading.get() ? buttonSpinner() : View(); });
  return styledButton(pressable(stack(face.at(Qt::AlignCenter), busy.at(Qt::AlignCenter)), std::move(action)),
                      loading, acts);
}

}  // namespace

View filledButton(Text label, Action action, ButtonOptions options) {
  return button(std::move(label), std::move(action), options)
      .background(colors::primary)
      .color(colors::onPrimary);
}

View tonalButton(Text label, Action action, ButtonOptions options) {
  return button(std::move(label), std::move(action), options)
      .background(colors::secondaryContainer)
      .color(colors::onSecondaryContainer);
}

View outlinedButton(Text label, Action action, ButtonOptions options) {
  return textButton(std::move(label), std::move(action), std::move(options))
      .border(colors::outlineVariant)
      .padding(18, 6);
}

View textButton(Text label, Action action, ButtonOptions options) {
  return button(std::move(label), std::move(action), options)
      .color(colors::primary)
      .padding(12, 6)
      .minHeight(40);
}

View iconButton(Observable<Icon> symbol, Text name, Action action, int iconSide) {
  return pressable(center(icon(std::move(symbol), iconSide)), std::move(action))
      .size(iconSide + 18)
      .round()
      .color(colors::onSurfaceVariant)
      .accessibleName(name)
      .tooltip(name);
}

View appButton(Text label, Action action, AppButtonVariant variant, ButtonOptions options) {
  const View view = button(std::move(label), std::move(action), options).height(48).color(colors::accent);
  if (variant == AppButtonVariant::tertiary) return view.padding(12, 0);
  if (variant == AppButtonVariant::secondary)
    return view.padding(16, 0).background(colors::accent.opacity(0.08));
  return view.padding(16, 0).background(colors::accent).color(colors::white);
}

}  // namespace vesk
