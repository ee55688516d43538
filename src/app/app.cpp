#include "app/app.h"

#include <QResizeEvent>

#include "app/app_lifecycle.h"
#include "app/destinations.h"
#include "app/node_picker_wiring.h"
#include "app/routing_config.h"
#include "features/app_update/widget/update_dialog.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/connection/notifier/connection_wrapper.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "features/profile/notifier/profiles_update_notifier.h"
#include "features/shell/notifier/breakpoints.h"
#include "features/shell/notifier/window_size.h"
#include "features/shell/widget/adaptive_layout.h"
#include "features/shell/widget/navigation.h"
#include "features/shell/widget/paste_shortcut.h"
#include "features/window/notifier/window_notifier.h"
#include "platform/host.h"
#include "platform/system_theme.h"
#include "ui/theme/theme_preferences.h"

namespace vesk {
namespace {

class DrawnConnectionDialogs : public ConnectionDialogs {
public:
  explicit DrawnConnectionDialogs(Container& container) : m_dialogs(container.get(dialogNotifierProvider)) {}

  Task<void> showConnectionError(QString title, QString message) override {
    return m_dialogs.showConnectionError(title, message);
  }
  Task<void> showCustomAlertFromErr(PresentedError error) override {
    return m_dialogs.showCustomAlertFromErr(error);
  }
  Task<bool> showWarpLicense() override { return m_dialogs.showWarpLicense(); }
  Task<bool> showConfirmation(Observable<QString> title, Observable<QString> message,
                              Observable<QString> positiveText) override {
    return m_dialogs.showConfirmation(title, message, positiveText);
  }

private:
  DialogNotifier& m_dialogs;
};

void followTheme(Container& container, const QWidget* root) {
  const Observable<AppThemeMode> mode = container.get(themePreferencesProvider).mode();
  const State<bool> systemIsDark = container.get(systemThemeProvider).isDark;
  watch(root, [=] { AppTheme::apply(mode.get(), systemIsDark.get()); });
}

void publishWidthClass(Container& container, Breakpoints now) {
  ActiveBreakpointNotifier& breakpoint = container.get(activeBreakpointNotifierProvider);
  if ((now == Breakpoints::mobile) == breakpoint.isMobile().get()) return breakpoint.update(now);
  container.get(navigationProvider).keepPlace([&] { breakpoint.update(now); });
}

// Once for all the resizes of a turn, with the last of them: a window that crosses 600 and comes back within
// one keeps its route table and its place.
void followWidthClass(Container& container, const QWidget* root) {
  const State<std::optional<QSize>> window = container.get(windowSizeProvider);
  watch(root, [&container, window] {
    const Breakpoints now = breakpointOf(window.get().value_or(QSize()).width());
    untracked([&] { publishWidthClass(container, now); });
  });
}

}  // namespace

void connectInterface(Container& container) {
  if (!container.has(destinationsProvider)) container.overrideValue(destinationsProvider, allDestinations());
  connectNodePicker(container);
  container.override(connectionDialogsProvider, std::make_shared<DrawnConnectionDialogs>(container));
}

std::unique_ptr<QWidget> buildApp(Container& container) {
  // Until the root has a size of its own, which after a silent start may take long.
  const State<std::optional<QSize>> window = container.get(windowSizeProvider);
  window.set(container.get(hostProvider).state().get().bounds.size().toSize());
  publishWidthClass(container, breakpointOf(window.get()->width()));
  container.get(routingConfigNotifierProvider);
  std::unique_ptr<QWidget> root = container.get(overlaysProvider).host(myAdaptiveLayout(container));
  View(root.get()).onEvent(QEvent::Resize, [window](QEvent& event) {
    window.set(static_cast<QResizeEvent&>(event).size());
    return false;
  });
  followWidthClass(container, root.get());
  followTheme(container, root.get());
  installPasteShortcut(container, *root);

  container.get(windowNotifierProvider).followWindowEvents();
  container.get(connectionWrapperProvider);
  container.get(foregroundProfilesUpdateNotifierProvider);
  container.get(appLifecycleProvider);
  promptFromAppcast(container);
  return root;
}

}  // namespace vesk
