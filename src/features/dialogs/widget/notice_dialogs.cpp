#include "features/dialogs/widget/notice_dialogs.h"

#include "core/deployment/deployment.h"
#include "core/utils/uri_utils.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/shell/widget/navigation.h"
#include "ui/controls/buttons.h"
#include "ui/controls/graphics.h"
#include "ui/controls/selection.h"
#include "ui/controls/text.h"
#include "ui/layout/layout.h"

namespace vesk {
namespace {

LinkHandler linkOpener(Container& container) {
  return [&container](const QString& link) { container.get(uriUtilsProvider).tryLaunch(QUrl(link)); };
}

}  // namespace

View connectionErrorDialog(Container& container, const Text& title, const Text& message,
                           const Close<>& close) {
  const Action retry = [&container, close] {
    close();
    container.get(connectionNotifierProvider).retryConnection();
  };
  return dialog(title, messageBox(text(message)),
                {textButton(live("btnClose"), close), filledButton(live("retry"), retry)});
}

View noActiveProfileDialog(Container& container, const Close<>& close) {
  const Action help =
      std::bind_front(linkOpener(container), container.get(deploymentProvider).profileHelpUrl);
  return dialog(
      TR(dialogs.noActiveProfile.title), text(TR(dialogs.noActiveProfile.msg)),
      {textButton(TR(dialogs.noActiveProfile.helpBtn.label), help), textButton(TR(common.ok), close)});
}

View experimentalFeatureNoticeDialog(Container& container, const Close<bool>& close) {
  auto& disabled = container.get(Preferences::disableExperimentalFeatureNotice);
  Navigation& navigation = container.get(navigationProvider);
  const Action openSettings = [&navigation, close] {
    close(false);
    navigation.go(Page::settings);
  };
  const View content =
      column(text(TR(dialogs.experimentalNotice.msg)).margin(0, 0, 0, 8),
             checkboxTile({.title = TR(dialogs.experimentalNotice.disable)}, disabled.value(),
                          [&disabled](bool on) { disabled.update(on); })
                 .padding(8, 4),
             listTile({.title = TR(pages.settings.title), .trailing = chevron(), .onTap = openSettings})
                 .padding(8, 4)
                 .visibleWhile(navigation.has(Page::settings)));
  return dialog(
      TR(dialogs.experimentalNotice.title), messageBox(content),
      {textButton(TR(common.cancel.toUpper()), close), textButton(TR(connection.connect), close.with(true))});
}

View freeProfileConsentDialog(Container& container, const Text& title, const Text& consent,
                              const Close<bool>& close) {
  return dialog(title, markdown(consent, linkOpener(container)),
                {textButton(TR(common.cancel), close), textButton(TR(common.kContinue), close.with(true))});
}

View warpLicenseDialog(Container& container, const Close<bool>& close) {
  const Deployment& deployment = container.get(deploymentProvider);
  const Observable<QList<TextRun>> description = [&deployment] {
    return t().dialogs.warpLicense.description(linkTo(deployment.warpTermsUrl),
                                               linkTo(deployment.warpPrivacyUrl));
  };
  return dialog(TR(dialogs.warpLicense.title), richText(description, linkOpener(container)),
                {textButton(TR(common.decline), close), textButton(TR(common.agree), close.with(true))});
}

View actionsAtClosingDialog(ActionsAtClosing current, const Close<ActionsAtClosing>& close) {
  const Views rows = each(enumValues<ActionsAtClosing>(), [&](ActionsAtClosing action) {
    return radioTile({.title = [action] { return present(action, t()); }}, action == current,
                     close.with(action))
        .padding(8, 4);
  });
  return dialog(TR(pages.settings.general.actionAtClosing), column(rows), {});
}

View qrCodeDialog(const QString& content, const Text& message) {
  constexpr int kSide = 268;
  const View strip =
      text(message).maxLines(1).textAlign(Align::center).padding(12, 10).visibleWhile(isFilled(message));
  return column(qrCode(content, kSide), strip).width(kSide).background(colors::surface).radius(16).clip();
}

}  // namespace vesk
