/*
 * Keeps two kinds of notice and draws them in one column. Toasts show together, each removed by
 * its own timer, while snack bars form a queue of which only the first is shown and timed. Both
 * live in observable state, so the view follows every change to them.
 */
#include "ui/overlay/notices.h"

#include "ui/controls/buttons.h"
#include "ui/controls/graphics.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"

namespace vesk {
namespace {

View floating(View content) {
  content.element()->role = QAccessible::AlertMessage;
  return content.spacing(12).minHeight(48).maxWidth(440).radius(12).shadow().hug().fadeIn();
}

// A toast's own icon replaces the one for its type, but the colour still follows the type.
View iconOf(const CustomToast& toast) {
  switch (toast.type) {
    case AlertType::success: return icon(toast.icon.value_or(icons::checkCircle), 20).color(colors::tertiary);
    case AlertType::error: return icon(toast.icon.value_or(icons::error), 20).color(colors::error);
    default: return icon(toast.icon.value_or(icons::info), 20);
  }
}

View toastView(const CustomToast& toast) {
  return floating(row(iconOf(toast), text(toast.message).weight(500).maxLines(6)))
      .padding(14, 10, 18, 10)
      .background(colors::surface)
      .border(colors::outlineVariant)
      .named("toast");
}

View snackBarView(const SnackBar& bar, const Action& hide) {
  const auto act = [hide, action = bar.action] {
    // Hiding comes first, so a snack bar that the action shows joins a queue without this one, and
    // starts at once if nothing else waits.
    hide();
    action();
  };
  const View button =
      bar.action
          ? textButton(bar.actionLabel, act).color(bar.background ? colors::white : colors::inversePrimary)
          : View();
  return floating(row(text(bar.message).margin(0, 8), button))
      .padding(16, 4, button ? 6 : 16, 4)
      .background(bar.background.value_or(colors::inverseSurface))
      .color(bar.background ? colors::white : colors::onInverseSurface)
      .named("snackBar");
}

}  // namespace

Notices::Notices(Container& container) : m_clock(container.get(clockProvider)) {
  container.get(inAppNotificationControllerProvider)
      .toasts()
      .listen(this, [this](const InAppNotification& toast) {
        // A notification from the controller replaces the toasts on show, while show() alone adds
        // to them. Timers of the cleared toasts may still fire, but they find no such id and
        // remove nothing.
        m_toasts.set({});
        show({.message = toast.message, .type = toast.type, .duration = toast.duration});
      });
}

void Notices::show(CustomToast toast) {
  // Ids rise and are not reused, and QMap sorts by key, so the oldest toast comes first.
  const int id = ++m_lastToast;
  m_clock.schedule(this, toast.duration,
                   [this, id] { m_toasts.update([id](auto& toasts) { toasts.remove(id); }); });
  m_toasts.update([&](auto& toasts) { toasts.insert(id, std::move(toast)); });
}

void Notices::showSnackBar(SnackBar bar) {
  m_snackBars.update([&](auto& bars) { bars.append(std::move(bar)); });
  // A size of 1 means the queue was empty. Otherwise the bar's time starts only when it reaches
  // the front: of two 4 s bars shown together, the second runs from 4 s to 8 s.
  if (m_snackBars.get().size() == 1) startSnackBar();
}

void Notices::hideCurrentSnackBar() {
  if (m_snackBars.get().isEmpty()) return;
  m_snackBars.update([](auto& bars) { bars.removeFirst(); });
  startSnackBar();
}

void Notices::startSnackBar() {
  // The timer belongs to m_snackBarTime, not to this object, so it can be ended alone. One left
  // from a bar hidden early would cut the next bar short.
  m_snackBarTime.renewLife();
  if (m_snackBars.get().isEmpty()) return;
  m_clock.schedule(m_snackBarTime, m_snackBars.get().first().duration, [this] { hideCurrentSnackBar(); });
}

View Notices::view() {
  return column(dynamic([toasts = m_toasts] {
                  return toasts.get().isEmpty() ? View() : column(each(toasts.get(), toastView)).spacing(8);
                }),
                dynamic([this, bars = m_snackBars] {
                  return bars.get().isEmpty()
                             ? View()
                             : snackBarView(bars.get().first(), [this] { hideCurrentSnackBar(); });
                }))
      .spacing(8);
}

}  // namespace vesk
