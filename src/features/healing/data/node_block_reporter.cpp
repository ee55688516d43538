#include "features/healing/data/node_block_reporter.h"

#include <QHostAddress>
#include <QRandomGenerator>

#include "core/network/http_transport.h"
#include "core/network/socket_probes.h"
#include "core/utils/node_nid.h"
#include "features/auth/data/session.h"
#include "features/control_plane/data/origins.h"
#include "features/control_plane/data/stored_settings.h"
#include "features/control_plane/data/tunnel_check.h"

namespace vesk {
namespace {

constexpr const char* kLastReportKey = "last_node_block_report_ts";
constexpr Duration kReportPause = 10min;
constexpr qsizetype kShortestUserId = 30;
constexpr qsizetype kMostProbed = 15;
constexpr qsizetype kMostReported = 20;

// The body of an encoded link holds credentials, so whatever is no address and no dotted name is left out.
std::optional<QString> targetOf(const QString& link) {
  static const QRegularExpression hostAndPort(R"(\A(?:\[([^\]]+)\]|([\w-]+(?:\.[\w-]+)+))(?::(.*))?\z)");
  const QString body = link.section("://", 1, 1).section('?', 0, 0).section('#', 0, 0).trimmed();
  const auto match = hostAndPort.match(body.section('@', -1).section('/', 0, 0));
  const QString host = match.captured(1) + match.captured(2);
  if (host.isEmpty() || isInfoPlaceholderHost(host)) return std::nullopt;
  if (match.hasCaptured(1) && QHostAddress(host).isNull()) return std::nullopt;
  return concat(host, ":", parseInteger(match.captured(3)).value_or(443));
}

QStringList selectProbeTargets(QStringList targets) {
  targets.removeDuplicates();
  if (targets.size() > kMostProbed) std::ranges::shuffle(targets, *QRandomGenerator::global());
  return targets.mid(0, kMostProbed);
}

}  // namespace

QStringList NodeBlockReporter::extractHostPorts(const QString& subscription) {
  QStringList targets;
  for (const QString& line : subscription.split('\n')) {
    if (const auto target = targetOf(line)) targets.append(*target);
  }
  targets.removeDuplicates();
  return targets;
}

Task<void> NodeBlockReporter::probeAndReport(QStringList targets) {
  const DateTime started = m_container.get(clockProvider).now();
  const auto userId = targets.isEmpty() ? std::nullopt : reportingUser();
  if (!userId) co_return;

  targets = selectProbeTargets(targets);
  QList<Task<bool>> probes;
  for (const QString& target : targets) probes.append(tcpProbe(target));
  const QList<bool> answered = co_await whenAll(probes);
  if (m_container.get(tunnelCheckProvider).probeWouldBeTunnelled()) co_return;

  QStringList blocked;
  QStringList reachable;
  for (qsizetype index = 0; index < targets.size(); ++index)
    (answered[index] ? reachable : blocked) << targets[index];
  co_await report(*userId, blocked, reachable, started);
}

Task<void> NodeBlockReporter::reportTimeoutNodes(QStringList blocked, QStringList reachable) {
  if (blocked.isEmpty() && reachable.isEmpty()) co_return;
  if (const auto userId = reportingUser())
    co_await report(*userId, blocked, reachable, m_container.get(clockProvider).now());
}

std::optional<QString> NodeBlockReporter::reportingUser() const {
  const PreferenceStore& store = m_container.get(sharedPreferencesProvider);
  const auto last = DateTime::fromMilliseconds(store.getLoose<qint64>(kLastReportKey).value_or(0));
  if (m_container.get(clockProvider).now() - last < kReportPause) return std::nullopt;
  if (m_container.get(tunnelCheckProvider).probeWouldBeTunnelled()) return std::nullopt;

  const Json user = storedJson(store, kCachedUserInfoKey);
  QString id = looseField<QString>(user, "kestrin_uuid").value_or("");
  const QString url = looseField<QString>(user, "subscription_url").value_or("");
  if (id.size() < kShortestUserId && url.contains("/sub/")) id = url.section("/sub/", -1);
  return id.size() >= kShortestUserId ? std::optional(id) : std::nullopt;
}

Task<bool> NodeBlockReporter::tcpProbe(QString target) {
  const QStringList parts = target.split(':');
  if (parts.size() != 2)
    co_return true;  // An IPv6 address says nothing about blocking on a network without IPv6.
  co_return co_await acceptsConnection(m_container.get(clockProvider), parts[0], parts[1].toInt(), 4s);
}

Task<void> NodeBlockReporter::report(QString userId, QStringList blocked, QStringList reachable,
                                     DateTime started) {
  co_await post("/sub/report-blocked-nodes", userId, blocked);
  co_await post("/sub/report-reachable-nodes", userId, reachable);
  co_await settled(m_container.get(sharedPreferencesProvider).setInt(kLastReportKey, started.milliseconds()));
}

Task<void> NodeBlockReporter::post(QString path, QString userId, QStringList nodes) {
  if (nodes.isEmpty()) co_return;
  HttpRequest request{.method = "POST",
                      .headers = {{"Content-Type", "application/json"}},
                      .body = encodeJson({{"uuid", userId}, {"nodes", nodes.mid(0, kMostReported)}}),
                      .timeout = 5s};
  for (const QString& origin : m_container.get(originsProvider).ordinaryEndpoints()) {
    request.url = origin + path;
    const auto response = co_await settled(m_container.get(httpTransportProvider).send(request));
    if (response && response->status == 200) co_return;
  }
}

}  // namespace vesk
