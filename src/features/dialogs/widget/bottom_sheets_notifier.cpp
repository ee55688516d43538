#include "features/dialogs/widget/bottom_sheets_notifier.h"

#include "features/dialogs/widget/quick_settings_modal.h"

namespace vesk {

Task<void> BottomSheetsNotifier::showQuickSettings() {
  return show([this](const Close<>& close) { return quickSettingsModal(m_container, close); });
}

Task<void> BottomSheetsNotifier::showAutoAppsSelection(PerAppProxyMode mode) {
  const auto& modal = m_container.get(destinationsProvider).autoAppsSelectionModal;
  return modal ? show([&](const Close<>& close) { return modal(m_container, close, mode); }, 9.0 / 16)
               : readyTask();
}

Task<void> BottomSheetsNotifier::showAddProfile(std::optional<QString> text) {
  const auto& modal = m_container.get(destinationsProvider).addProfileModal;
  return modal ? show([&](const Close<>& close) { return modal(m_container, close, text); }) : readyTask();
}

Task<void> BottomSheetsNotifier::show(std::function<View(Close<>)> build, double maxHeight) {
  co_await m_container.get(overlaysProvider)
      .showSheet(std::move(build), {.maxWidth = 456, .maxHeight = maxHeight, .radius = 32});
}

}  // namespace vesk
