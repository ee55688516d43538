#include "features/healing/notifier/cdn_edge_heal.h"

#include "base/files.h"
#include "core/network/socket_probes.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/control_plane/data/client_events.h"
#include "features/profile/data/profile_path_resolver.h"
#include "features/profile/notifier/active_profile.h"
#include "kestrincore/kestrin_core_service.h"
#include "kestrincore/options/config_options.h"

namespace vesk {
namespace {

constexpr qsizetype kMostFailures = 500;
constexpr Duration kSameCyclePause = 30s;
constexpr Duration kPauseAfterSwitch = 120s;
constexpr Duration kPauseAfterFailure = 900s;

}  // namespace

CdnEdgeHeal::CdnEdgeHeal(Container& container)
    : m_container(container), m_clock(container.get(clockProvider)) {
  container.get(kestrinCoreServiceProvider).watchLogs().listen(this, [this](const LogMessage& log) {
    onLogLine(log.message);
  });
}

void CdnEdgeHeal::onLogLine(const QString& message) {
  static const QRegularExpression failure("outbound (.+?) URL test failed: (.+)$");
  static const QRegularExpression summary(R"(URL test cycle: (\d+) ok / (\d+) failed of (\d+) nodes)");
  for (const QString& line : message.split('\n')) {
    if (const auto failed = failure.match(line.trimmed()); failed.hasMatch()) {
      m_failures[failed.captured(1).trimmed()] = failed.captured(2);
      if (m_failures.size() > kMostFailures) m_failures.clear();
    } else if (const auto cycle = summary.match(line); cycle.hasMatch()) {
      endCycle(parseInteger(cycle.captured(2)).value_or(-1));
    }
  }
}

void CdnEdgeHeal::endCycle(qint64 failed) {
  // Failures that are still to be logged count at the next summary.
  if (failed < 0 || failed > m_failures.size()) return;

  const UrlTestFailures failures = std::exchange(m_failures, {});
  const bool isRepeat = failures.keys() == m_lastHandledTags && m_lastHandledAt &&
                        m_clock.now() - *m_lastHandledAt < kSameCyclePause;
  if (failed != failures.size() || isRepeat || isBusy()) return;
  m_lastHandledTags = failures.keys();
  m_lastHandledAt = m_clock.now();
  if (!failures.isEmpty()) m_handling = handle(failures);
}

Task<void> CdnEdgeHeal::handle(UrlTestFailures failures) {
  const auto profile =
      (co_await settled(m_container.get(activeProfileProvider).future())).value_or(std::nullopt);
  if (!profile) co_return;
  const QString path = m_container.get(profilePathResolverProvider).file(profile->id);
  const auto decide = [path, failures] {
    return decideCdnEdgeHeal(failures, readCdnSpareEdges(path), readFile(path));
  };
  const auto decision = (co_await settled(m_files.run(decide))).value_or(std::nullopt);
  if (!decision || wasTriedLately(decision->edge)) co_return;

  const DateTime now = m_clock.now();
  m_attempts[decision->edge] = {now};
  Json report{{"edge", decision->edge}, {"kind", decision->kind}, {"n", decision->n}, {"switched", false}};
  if (decision->spares.isEmpty()) {
    report["probe"] = "none";
  } else if (m_container.get(ConfigOptions::serviceMode).get() == ServiceMode::tun) {
    report["probe"] = "skipped";  // The tunnel would accept any connection.
  } else {
    const auto spare = co_await firstAnswering(decision->spares);
    report["probe"] = spare ? "ok" : "failed";
    if (spare && co_await settled(switchEdge(path, decision->edge, *spare)) == true) {
      m_attempts[decision->edge] = {now, true};
      report.update({{"switched", true}, {"spare", *spare}});
    }
  }
  m_container.get(clientEventsProvider).reportClientEvent({"cdn_edge_dead", report});
}

bool CdnEdgeHeal::wasTriedLately(const QString& edge) const {
  const auto last = m_attempts.find(edge);
  return last != m_attempts.end() &&
         m_clock.now() - last->at < (last->switched ? kPauseAfterSwitch : kPauseAfterFailure);
}

Task<bool> CdnEdgeHeal::probeEdge(const QString& address) {
  return acceptsConnection(m_clock, address, 443, 4s);
}

Task<std::optional<QString>> CdnEdgeHeal::firstAnswering(QStringList spares) {
  for (const QString& spare : spares) {
    if (co_await probeEdge(spare)) co_return spare;
  }
  co_return std::nullopt;
}

Task<bool> CdnEdgeHeal::switchEdge(QString configPath, QString edge, QString spare) {
  const QByteArray before = co_await m_files.run([configPath] { return readFile(configPath); });
  const auto after = co_await m_files.run([=] { return rewriteCdnEdge(before, edge, spare); });
  if (!after) co_return false;
  co_await m_files.run([=] { replaceFile(configPath, *after); });
  if (co_await settled(reconnect())) co_return true;

  // Unless a refresh or a deletion has dealt with the file meanwhile.
  co_await m_files.run([=] {
    if (readFile(configPath) == *after) replaceFile(configPath, before);
  });
  co_return false;
}

Task<void> CdnEdgeHeal::reconnect() {
  const auto profile = co_await m_container.get(activeProfileProvider).future();
  co_await m_container.get(connectionNotifierProvider)
      .reconnect(profile, {.silent = true, .requireApplied = true});
}

}  // namespace vesk
