#include "features/control_plane/data/recovery_routes.h"

#include <QCryptographicHash>

#include "base/lists.h"
#include "base/result.h"
#include "core/deployment/deployment.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

constexpr char kNodeHashKey[] = "vesk_recovery_node_hash";

// A link holds credentials, so only its hash is kept.
QString nodeHash(const QString& link) {
  return QCryptographicHash::hash(link.toUtf8(), QCryptographicHash::Sha256).toHex();
}

ControlRecoveryConfig readCache(const Json& cache, int version) {
  const ControlRecoveryConfig disabled{.version = version};
  if (looseField<qint64>(cache, "ts").value_or(0) <= 0) return disabled;
  return attempt([&] { return ControlRecoveryConfig::parse(field(cache, "config"), version); })
      .value_or(disabled);
}

}  // namespace

RecoveryRoutes::RecoveryRoutes(Container& container)
    : m_store(container.get(sharedPreferencesProvider)),
      m_seed(ControlRecoveryConfig::tryParseSeed(container.get(deploymentProvider).recoverySeed)) {}

std::optional<ControlRecoveryConfig> RecoveryRoutes::controlRecoveryConfig() const {
  if (m_store.getLoose<QString>(kControlRecoveryV2Key))
    return readCache(storedJson(m_store, kControlRecoveryV2Key), 2);
  if (m_store.getLoose<QString>(kControlRecoveryV1Key))
    return readCache(storedJson(m_store, kControlRecoveryV1Key), 1);
  return m_store.getLoose<qint64>(kDynamicEndpointsTsKey).value_or(0) < 1 ? m_seed : std::nullopt;
}

QStringList RecoveryRoutes::dynamicBootstrapNodes() const {
  return textsIn(storedJson(m_store, kBootstrapNodesKey), "vless://");
}

QStringList RecoveryRoutes::recoveryCandidates() const {
  const auto config = controlRecoveryConfig();
  QStringList nodes = config ? config->nodes : dynamicBootstrapNodes();
  nodes.removeDuplicates();
  const auto remembered = m_store.getLoose<QString>(kNodeHashKey);
  return movedToFront(nodes, [&](const QString& node) { return nodeHash(node) == remembered; });
}

void RecoveryRoutes::rememberRecoveryNode(const QString& link) {
  m_store.setString(kNodeHashKey, nodeHash(link));
}

}  // namespace vesk
