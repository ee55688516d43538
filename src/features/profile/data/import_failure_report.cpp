/*
 * Sorts an import failure into a short reason, reports it as a client event, and starts probes of
 * the domain and SNI pools if the reason is the network.
 */
#include "features/profile/data/import_failure_report.h"

#include "base/text.h"
#include "core/model/http_error.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/pool_probes.h"
#include "features/control_plane/data/subscription_hosts.h"

namespace vesk {
namespace {

QString reasonOf(const ProfileFailure& failure) {
  static const QRegularExpression network(
      "socket|timed out|timeout|connection|handshake|certificate|failed host lookup");
  if (failure.kind() == ProfileFailure::Kind::invalidConfig) return "invalid_config";
  if (failure.kind() == ProfileFailure::Kind::notFound) return "not_found";
  // The error's type decides first, then the words of its message. It is lowercased to suit the
  // pattern, so "Connection refused" counts as network.
  const bool isNetwork =
      isError<HttpClientError>(failure.error()) || failure.message().toLower().contains(network);
  return isNetwork ? "network" : "unexpected";
}

}  // namespace

void reportImportFailure(Container& container, const QString& url, const ProfileFailure& failure) {
  // A cancelled import is the user's choice, so it is neither reported nor probed.
  if (failure.kind() == ProfileFailure::Kind::cancelByUser) return;
  const QString reason = reasonOf(failure);
  ClientEvents& events = container.get(clientEventsProvider);
  // Only the host is sent, not the path or query of the address.
  Json detail{{"reason", reason}, {"host", QUrl(url).host()}};
  detail.update(events.sender({"platform", "os", "app"}));
  detail["err"] = truncated(failure.message(), 200);
  events.reportClientEvent({"sub_import_fail", detail});
  if (reason != "network") return;

  PoolProbes& probes = container.get(poolProbesProvider);
  probes.probeAndReportDomainPool(container.get(subscriptionHostsProvider).subscriptionPolicy().knownHosts());
  probes.probeAndReportSniPool();
}

}  // namespace vesk
