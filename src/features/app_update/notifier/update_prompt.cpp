/*
 * Carries one prompt from its opening to the user's choice, and keeps the gate that decides
 * whether another may open. updateNow marks the progress busy and awaits fullDownload, which
 * settles the address, tries the installation in place and otherwise opens the browser. The
 * progress object is shared with the update service, so the dialog follows the installation
 * through it.
 */
#include "features/app_update/notifier/update_prompt.h"

#include "core/localization/auth_i18n.h"
#include "core/utils/uri_utils.h"
#include "features/app_update/data/download_addresses.h"
#include "features/app_update/data/windows_update_service.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/web_addresses.h"

namespace vesk {

// Construction itself reports "shown", so a prompt should be made only once it is certain to open.
UpdatePrompt::UpdatePrompt(Container& container, UpdateOffer offer)
    : m_container(container),
      m_offer(std::move(offer)),
      m_landingUrl(container.get(webAddressesProvider).staticLandingUrl()) {
  report("shown");
}

QString UpdatePrompt::busyButtonLabel() const {
  if (m_progress.isIndeterminateStage()) return serviceText("updLaunching");
  return serviceText("updPctFull", {{"pct", toText(m_progress.percent())}});
}

Task<void> UpdatePrompt::updateNow() {
  // Nothing is awaited between this test and begin(), so a second click cannot start a second
  // download.
  if (m_progress.isBusy()) co_return;
  report("clicked");
  m_progress.begin();
  // Once the installer has taken over, the prompt stays busy until the client ends.
  if (!co_await fullDownload()) m_progress.end();
}

void UpdatePrompt::openMirrors() {
  report("mirrors");
  m_container.get(uriUtilsProvider).tryLaunch(m_landingUrl);
}

Task<bool> UpdatePrompt::fullDownload() {
  QString url = m_offer.downloadUrl.trimmed();
  if (url.isEmpty()) url = defaultPlatformUpdateUrl(m_container);
  // A failed pick keeps the address that was there before.
  url = (co_await settled(m_container.get(webAddressesProvider).pickDownloadUrl(url))).value_or(url);

  const auto outcome = co_await m_container.get(windowsUpdateServiceProvider)
                           .downloadAndInstall(m_offer.latestVersion, url, m_progress);
  // A cancelled installation opens no browser. It returns false like the fallback does, so the
  // prompt becomes idle and the button can be used again.
  if (outcome != WindowsUpdateOutcome::fallbackToBrowser) {
    report(outcome == WindowsUpdateOutcome::installed ? "win_installed" : "win_uac_cancelled");
  } else if (co_await m_container.get(uriUtilsProvider).tryLaunch(url)) {
    report("launched");
  } else {
    report("launch_failed", "canLaunchUrl=false host=" + QUrl(url).host());
  }
  // True only for an installer that has started, since this value keeps the prompt busy.
  co_return outcome == WindowsUpdateOutcome::installed;
}

void UpdatePrompt::report(const char* action, const QString& error) {
  Json detail{{"action", action}, {"to", m_offer.latestVersion}};
  if (m_offer.force) detail["force"] = true;
  if (!error.isEmpty()) detail["err"] = truncated(error, 300);
  ClientEvents& events = m_container.get(clientEventsProvider);
  detail.update(events.sender({"platform", "os", "app"}));
  events.reportClientEvent({"update_prompt", detail});
}

bool UpdatePromptGate::canAutoPromptUpdateDialog(const UpdateOffer& offer) const {
  if (m_prompt && !m_prompt->ended()) return false;
  // An optional prompt for 1.7 does not stop a forced one for 1.7, as only m_forced is asked then.
  // After a forced prompt the version is in both sets, and neither kind opens again.
  return !(offer.force ? m_forced : m_prompted).contains(offer.latestVersion.trimmed());
}

bool UpdatePromptGate::open(const UpdateOffer& offer, const Lifetime& prompt) {
  if (!canAutoPromptUpdateDialog(offer)) return false;
  m_prompt = prompt;
  // An offer without a version is not remembered, so only a prompt that is still open can hold it
  // back.
  if (const QString version = offer.latestVersion.trimmed(); !version.isEmpty()) {
    m_prompted.insert(version);
    if (offer.force) m_forced.insert(version);
  }
  return true;
}

}  // namespace vesk
