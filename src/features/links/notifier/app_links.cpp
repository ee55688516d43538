#include "features/links/notifier/app_links.h"

#include "base/uri.h"
#include "core/deployment/deployment.h"
#include "core/localization/auth_i18n.h"
#include "core/logger/logger.h"
#include "core/utils/link_parser.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/session.h"
#include "features/auth/data/sign_in.h"
#include "features/connection/data/connection_dialogs.h"
#include "features/control_plane/data/web_addresses.h"
#include "features/links/model/account_links.h"
#include "features/rewards/data/invitations.h"
#include "platform/host.h"
#include "platform/protocol_handler.h"

namespace vesk {
namespace {

constexpr Logger loggy{"AppLinks"};

}  // namespace

AppLinks::AppLinks(Container& container) : m_container(container) {
  for (const QString& scheme : LinkParser::protocols)
    container.get(protocolHandlerProvider).registerScheme(scheme);
  container.get(hostProvider).incomingLinks().listen(this, [this](const QString& link) {
    m_queue.run([this, link] { return handle(link); });
  });
}

Task<void> AppLinks::handle(QString link) {
  const QUrl url(link);
  if (const auto code = inviteCodeOf(url, acceptedInviteDomains())) return applyInvite(*code);
  if (isPairLink(url)) return pair(queryParameter(url, "code").value_or("").trimmed());
  profileLinks.add(link);
  return readyTask();
}

QStringList AppLinks::acceptedInviteDomains() const {
  QStringList hosts = m_container.get(deploymentProvider).inviteHosts;
  const Json listed =
      m_container.get(webAddressesProvider).dynamicShareConfig().value("invite_domains", Json());
  if (!listed.is_array()) return hosts;
  for (const Json& entry : listed) hosts.append(jsonAs<QString>(entry).value_or(""));
  hosts.removeAll("");
  return hosts;
}

Task<void> AppLinks::applyInvite(QString code) {
  if (const ErrorText error = co_await m_container.get(invitationsProvider).applyInvite(code, "link")) {
    co_return loggy.warning("[deep-link] Failed to apply invite code: ", *error);
  }
  loggy.info("[deep-link] Applied invite code from URL: ", code);
}

Task<void> AppLinks::pair(QString code) {
  if (code.isEmpty() || !co_await mayReplaceAccount()) co_return;
  if (const ErrorText error = co_await m_container.get(signInProvider).pair(code)) {
    co_return loggy.warning("[deep-link] Pair link failed: ", *error);
  }
  m_container.get(accountEventsProvider).notifyAccountChanged();
  loggy.info("[deep-link] Paired & logged in via kestrin://pair");
}

// Any web page can open a pairing link, with a code of its own account.
Task<bool> AppLinks::mayReplaceAccount() {
  const Session& session = m_container.get(sessionProvider);
  if (!session.hasEmail()) return readyTask(true);
  return m_container.get(connectionDialogsProvider)
      .showConfirmation(
          [] { return serviceText("pairLinkTitle"); },
          [email = session.email().value_or("")] { return serviceText("pairLinkBody", {{"email", email}}); },
          [] { return serviceText("pairLinkConfirm"); });
}

}  // namespace vesk
