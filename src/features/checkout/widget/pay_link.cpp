/*
 * Tries to open a payment link, reports the outcome as a client event and copies the link to the
 * clipboard when it cannot be parsed or launched.
 */
#include "features/checkout/widget/pay_link.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/utils/uri_utils.h"
#include "features/control_plane/data/client_events.h"

namespace vesk {

Task<void> launchPayUrl(Container& container, QString url, Json planId, QString sessionId) {
  ClientEvents& events = container.get(clientEventsProvider);
  // Only whole-number ids from 1 up are reported; 0, negative or unreadable ones become null.
  const Json id = jsonWholeNumber(planId).value_or(0) >= 1 ? planId : Json();
  const QUrl link(url, QUrl::StrictMode);
  // A link without a scheme can parse as a valid relative URL, hence the second test.
  if (!link.isValid() || link.scheme().isEmpty()) {
    events.reportClientEvent({"pay_page_failed", {{"err", "unparsable link"}}, id, sessionId});
    QGuiApplication::clipboard()->setText(url);
    co_return;
  }
  if (co_await container.get(uriUtilsProvider).tryLaunch(link)) {
    events.reportClientEvent({"pay_page_opened", nullptr, id, sessionId});
    co_return;
  }
  events.reportClientEvent({"pay_page_failed", {{"reason", "launch_returned_false"}}, id, sessionId});
  QGuiApplication::clipboard()->setText(url);
}

}  // namespace vesk
