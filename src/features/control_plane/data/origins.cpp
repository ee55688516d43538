#include "features/control_plane/data/origins.h"

#include "base/lists.h"
#include "core/deployment/deployment.h"
#include "core/network/https_origin.h"
#include "core/recovery/recovery_session.h"
#include "features/control_plane/data/recovery_routes.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

constexpr char kLastGoodKey[] = "vesk_last_good_url";
constexpr int kFailuresBeforeCoolDown = 2;
constexpr Duration kCoolDown = 300s;

}  // namespace

Origins::Origins(Container& container)
    : m_clock(container.get(clockProvider)),
      m_deployment(container.get(deploymentProvider)),
      m_store(container.get(sharedPreferencesProvider)),
      m_recoveryRoutes(container.get(recoveryRoutesProvider)) {}

QStringList Origins::ordinaryEndpoints() const {
  QStringList origins =
      httpsOrigins(textsIn(storedJson(m_store, kDynamicEndpointsKey)) + m_deployment.origins);
  origins.removeDuplicates();
  return movedToFront(origins, [this](const QString& origin) { return !isWalledBrand(origin); });
}

QStringList Origins::allEndpoints() const {
  const auto recovery = currentRecoverySession() ? m_recoveryRoutes.controlRecoveryConfig() : std::nullopt;
  return recovery ? recovery->origins : ordinaryEndpoints();
}

QStringList Origins::orderedUrls() const {
  const QStringList all =
      movedToFront(allEndpoints(), [good = lastGood()](const QString& origin) { return origin == good; });
  QStringList live = all;
  live.removeIf([this](const QString& origin) { return isCoolingDown(origin); });
  return live.isEmpty() ? all : live;
}

QString Origins::activeApiBase() const {
  return (orderedUrls() + ordinaryEndpoints()).value(0);
}

bool Origins::isWalledBrand(const QString& origin) const {
  return m_deployment.walledHosts.contains(hostOf(origin));
}

bool Origins::isCoolingDown(const QString& origin) const {
  const auto downUntil = m_failures.value(origin).downUntil;
  return downUntil && m_clock.now() <= *downUntil;
}

std::optional<QString> Origins::lastGood() const {
  return m_store.getLoose<QString>(kLastGoodKey);
}

void Origins::markFailed(const QString& origin) {
  Failures& failures = m_failures[origin];
  if (++failures.streak >= kFailuresBeforeCoolDown) failures.downUntil = m_clock.now() + kCoolDown;
  if (origin == lastGood()) m_store.remove(kLastGoodKey);
}

void Origins::recordGood(const QString& origin) {
  m_failures.remove(origin);
  if (origin != lastGood()) m_store.setString(kLastGoodKey, origin);
}

}  // namespace vesk
