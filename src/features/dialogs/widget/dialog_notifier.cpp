#include "features/dialogs/widget/dialog_notifier.h"

#include "core/preferences/general_preferences.h"
#include "features/dialogs/widget/notice_dialogs.h"
#include "features/dialogs/widget/proxy_info_dialog.h"
#include "kestrincore/options/config_options.h"
#include "ui/controls/buttons.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"

namespace vesk {

DialogNotifier::DialogNotifier(Container& container)
    : m_container(container), m_overlays(container.get(overlaysProvider)) {}

Task<void> DialogNotifier::tell(std::function<View(Close<>)> build, LayerOptions options) {
  co_await m_overlays.showDialog(std::move(build), std::move(options));
}

Task<bool> DialogNotifier::ask(std::function<View(Close<bool>)> build) {
  co_return (co_await m_overlays.showDialog<bool>(std::move(build))).value_or(false);
}

Task<void> DialogNotifier::showOk(Text title, Text message) {
  return tell(
      [&](const Close<>& close) { return dialog(title, text(message), {textButton(TR(common.ok), close)}); });
}

Task<bool> DialogNotifier::showConfirmation(Text title, Text message, Text positiveBtnTxt) {
  const Text confirm = [positiveBtnTxt] {
    return positiveBtnTxt.get().isEmpty() ? t().common.ok : positiveBtnTxt.get();
  };
  return ask([&](const Close<bool>& close) {
    return dialog(title, text(message),
                  {textButton(TR(common.cancel), close), textButton(confirm, close.with(true))});
  });
}

Task<void> DialogNotifier::showCustomAlert(Text message, Text title) {
  return tell([&](const Close<>& close) {
    return dialog(title, messageBox(text(message).leftToRight()), {textButton(TR(common.ok), close)});
  });
}

Task<void> DialogNotifier::showCustomAlertFromErr(const PresentedError& error) {
  return error.message ? showCustomAlert(*error.message, error.type) : showCustomAlert(error.type);
}

Task<void> DialogNotifier::showConnectionError(Text title, Text message) {
  return tell(
      [&](const Close<>& close) { return connectionErrorDialog(m_container, title, message, close); });
}

Task<void> DialogNotifier::showNoActiveProfile() {
  return tell([&](const Close<>& close) { return noActiveProfileDialog(m_container, close); });
}

Task<void> DialogNotifier::showProxyInfo(OutboundInfo outbound) {
  return tell([&](const Close<>& close) { return proxyInfoDialog(m_container, outbound, close); },
              {.maxWidth = 440});
}

Task<bool> DialogNotifier::showExperimentalFeatureNotice() {
  const bool due = ConfigOptions::hasExperimentalFeatures &&
                   !m_container.get(Preferences::disableExperimentalFeatureNotice).get();
  if (!due) return readyTask(true);
  return ask([&](const Close<bool>& close) { return experimentalFeatureNoticeDialog(m_container, close); });
}

Task<bool> DialogNotifier::showFreeProfileConsent(Text title, Text consentMarkdown) {
  return ask([&](const Close<bool>& close) {
    return freeProfileConsentDialog(m_container, title, consentMarkdown, close);
  });
}

Task<void> DialogNotifier::showNewVersion(NewVersionOffer offer) {
  const InstallProgress progress;
  return tell([&](const Close<>& close) { return newVersionDialog(m_container, offer, progress, close); },
              {.maxWidth = 428, .dismissible = [progress] { return !progress.isBusy(); }});
}

Task<bool> DialogNotifier::showWarpLicense() {
  return ask([&](const Close<bool>& close) { return warpLicenseDialog(m_container, close); });
}

Task<std::optional<ActionsAtClosing>> DialogNotifier::showActionAtClosing(ActionsAtClosing current) {
  return m_overlays.showDialog<ActionsAtClosing>(std::bind_front(actionsAtClosingDialog, current),
                                                 {.maxWidth = 360});
}

Task<void> DialogNotifier::showQrCode(QString content, Text message) {
  return tell([&](const Close<>&) { return qrCodeDialog(content, message); }, {.framed = false});
}

Task<std::optional<double>> DialogNotifier::showSettingSlider(SettingNumber setting) {
  return m_overlays.showDialog<double>(std::bind_front(settingsSliderDialog, std::move(setting)));
}

}  // namespace vesk
