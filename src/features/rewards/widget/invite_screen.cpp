/*
 * Keeps the invitation page's observable state and derives the code, the links and the share text
 * from it whenever they are asked for. load() fills that state in two passes, from the cache and
 * then from the service, while submitCustomCode() saves the code typed into `input`. Both write
 * `customCode`, which the derived texts read, so a stored code shows up in them without further
 * work.
 */
#include "features/rewards/widget/invite_screen.h"

#include <QApplication>

#include "core/deployment/deployment.h"
#include "core/localization/auth_i18n.h"
#include "features/rewards/data/invitations.h"
#include "features/rewards/widget/reward_controls.h"

namespace vesk {

InviteScreen::InviteScreen(Container& container)
    : container(container), fallbackDomain(container.get(deploymentProvider).inviteDomain) {
  // The domain is set before any request, so a link built before load() has finished already has a
  // host.
  info.set(InviteInfo{.domain = fallbackDomain});
}

QString InviteScreen::displayedCode() const {
  // A custom code wins over the service's: with inviteCode "a1b2" and customCode "VIP" the result
  // is "VIP", and with an empty customCode it is "a1b2".
  return customCode.get().isEmpty() ? info.get().inviteCode : customCode.get();
}

bool InviteScreen::exclusive() const {
  // A custom code equal to the service's own does not count as exclusive.
  return !customCode.get().isEmpty() && customCode.get() != info.get().inviteCode;
}

QString InviteScreen::inviteLink() const {
  return "https://" + bareInviteLink(info.get().domain, displayedCode(), fallbackDomain);
}

QString InviteScreen::customLink() const {
  return "https://" + bareInviteLink(info.get().domain, customCode.get(), fallbackDomain);
}

QString InviteScreen::shareText() const {
  return buildInviteShareCopy(displayedCode(), info.get().domain, withLink.get(), AuthI18n::t(),
                              scenario.get(), fallbackDomain);
}

Task<void> InviteScreen::load(bool showSpinner) {
  if (showSpinner) loading.set(true);
  Invitations& invitations = container.get(invitationsProvider);
  if (const auto cached = invitations.cachedInviteInfo()) {
    info.set(applyInviteInfo(info.get(), *cached));
    loading.set(false);
  }
  const QString lang = AuthI18n::normalizeLang(AuthI18n::currentLang());
  const auto texts = invitations.getInviteText(lang);
  const auto fresh = invitations.getInviteInfo();
  const auto links = invitations.getInviteLinks();
  bool inTime = true;
  try {
    // The three requests share one limit of 20 seconds. On a timeout none of their results is
    // read, not even one that has already arrived, and the state stays as the cache left it.
    co_await container.get(clockProvider).withTimeout(whenAll(texts, fresh, links), 20s);
  } catch (const TimeoutError&) {
    inTime = false;
  }
  if (inTime) {
    if (const auto overrides = texts.result(); overrides && !overrides->isEmpty()) {
      AuthI18n::applyServerOverrides(*overrides, lang);
    }
    if (const auto object = fresh.result()) info.set(applyInviteInfo(info.get(), *object));
    if (const auto object = links.result()) {
      eligible.set(field(*object, "custom_eligible") == Json(true));
      // A missing or unreadable count becomes 5, the same value `remaining` starts with.
      remaining.set(jsonWholeNumber(field(*object, "custom_invites_remaining")).value_or(5));
      if (const auto code = looseField<QString>(field(*object, "custom"), "code")) {
        customCode.set(*code);
        input.set(*code);
      }
    }
  }
  loading.set(false);
}

Task<void> InviteScreen::submitCustomCode() {
  const QString code = input.get().trimmed();
  if (code.isEmpty()) co_return error.set(serviceText("invalidInviteCode"));
  // The keyboard would otherwise cover the answer on a touch screen, and Enter would send the code again.
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  error.set({});
  submitting.set(true);
  Invitations& invitations = container.get(invitationsProvider);
  // An empty customCode means that none is known yet, so the code is set; otherwise the existing
  // one is changed.
  const ServiceResult reply =
      co_await (customCode.get().isEmpty() ? invitations.setCustomInviteCode(code)
                                           : invitations.changeCustomInviteCode(code));
  submitting.set(false);
  if (!reply) co_return error.set(customCodeErrorText(AuthI18n::t(), reply.error().detail));
  // When the reply names no code, the one that was sent counts as stored.
  const QString stored = looseField<QString>(field(*reply, "custom"), "code").value_or(code);
  customCode.set(stored);
  input.set(stored);
  toast(container, serviceText("customCodeSuccess"), true);
}

}  // namespace vesk
