/*
 * Builds the box in which the user picks a share text, and sends an invitation through the
 * system's share sheet or Telegram. The box writes the chosen scenario and mode into states that
 * the caller owns, and shows the text the caller derives from them. shareToTelegram() ends in
 * shareInvite() when no Telegram link opens, and shareInvite() hands the result to
 * tellShareOutcome().
 */
#include "features/rewards/widget/invite_sharing.h"

#include "core/deployment/deployment.h"
#include "core/localization/auth_i18n.h"
#include "core/utils/uri_utils.h"
#include "features/rewards/widget/reward_controls.h"
#include "platform/share_sheet.h"

namespace vesk {
namespace {

// The colours are given as functions of `selected`, so a pill follows the state without being
// rebuilt.
View sharePill(Text label, Observable<bool> selected, Color tint, const QString& name, Action onTap) {
  return text(std::move(label))
      .font(12, 600)
      .padding(12, 6)
      .round()
      .background([selected, tint] { return selected.get() ? tint : colors::surface; })
      .border([selected, tint] { return selected.get() ? tint : colors::outlineVariant; })
      .color([selected] { return selected.get() ? colors::white : colors::onSurface; })
      .onTap(std::move(onTap))
      .named(name);
}

// Without this, an "&" inside a value would end it early in the query: "a&b" becomes "a%26b".
QString encoded(const QString& text) {
  return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

}  // namespace

View smartShareCopyBox(State<int> scenario, State<bool> withLink, Text shareText) {
  Views scenarios;
  for (int index = 0; index < 3; ++index) {
    // The states count from 0 and the label keys from 1, so index 0 is labelled by "invTplT1".
    scenarios.append(sharePill(
        live(QString("invTplT%1").arg(index + 1)), [scenario, index] { return scenario.get() == index; },
        kAccent, QString("invite-scenario-%1").arg(index), [scenario, index] { scenario.set(index); }));
  }
  // Two pills show one boolean. The first is selected by its negation, so exactly one of them is
  // lit.
  const View modes = wrap(sharePill(live("invModeSafe"), withLink.map(std::logical_not()), kSuccess,
                                    "invite-mode-safe", [withLink] { withLink.set(false); }),
                          sharePill(live("invModeLink"), withLink, kAccent, "invite-mode-link",
                                    [withLink] { withLink.set(true); }))
                         .spacing(8);
  const Text modeHint = [withLink] {
    return serviceText(withLink.get() ? "invModeHintLink" : "invModeHintSafe");
  };
  return column(wrap(scenarios).spacing(8), modes,
                tintedBox(selectableText(std::move(shareText)).named("invite-share-preview-text")),
                text(modeHint, Type::caption))
      .spacing(10);
}

void tellShareOutcome(Container& container, const ShareOutcome& outcome) {
  switch (outcome.kind) {
    // The outcomes below need a message because the text or file went somewhere else than the user
    // asked.
    case ShareOutcome::shared: return;
    case ShareOutcome::textCopied: return toast(container, serviceText("shareTextCopied"), true);
    case ShareOutcome::fileCopied: return toast(container, serviceText("shareFileCopied"), true);
    case ShareOutcome::fileSaved:
      return toast(container, serviceText("shareFileSaved", {{"path", outcome.savedPath}}), true);
  }
}

Task<void> shareInvite(Container& container, QString shareText) {
  tellShareOutcome(
      container,
      co_await container.get(shareSheetProvider).shareText(shareText, serviceText("inviteShareSubject")));
}

// Tries the Telegram app first, then the first configured web host, and last the share sheet. The
// first link that opens ends the attempt.
Task<void> shareToTelegram(Container& container, QString code) {
  const Deployment& deployment = container.get(deploymentProvider);
  // The code travels as the bot's start parameter: "AB12" gives "?start=inv_AB12".
  const QString botLink = deployment.inviteBotUrl + "?start=inv_" + code;
  const QString message = serviceText("tgShareText").replace("{code}", code);
  const QString query = "url=" + encoded(botLink) + "&text=" + encoded(message);
  UriUtils& launcher = container.get(uriUtilsProvider);
  if (co_await launcher.tryLaunch(QUrl("tg://msg_url?" + query))) co_return;
  // The list may be empty, and first() must not be called on an empty list.
  if (!deployment.telegramHosts.isEmpty() &&
      co_await launcher.tryLaunch(
          QUrl("https://" + deployment.telegramHosts.first() + "/share/url?" + query))) {
    co_return;
  }
  // The share sheet takes a single text, so the link goes on a line of its own, unencoded.
  co_await shareInvite(container, message + "\n" + botLink);
}

}  // namespace vesk
