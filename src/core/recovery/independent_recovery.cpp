#include "core/recovery/independent_recovery.h"

namespace vesk {
namespace {

constexpr Duration kDiscoveryBudget = 45s;
constexpr Duration kProbeLimit = 12s;
constexpr Duration kRunLimit = 30s;
constexpr int kMostCandidates = 8;

}  // namespace

Task<void> IndependentRecovery::run(Work work) {
  if (currentRecoverySession()) co_return co_await work();
  const QString node = co_await m_discovery.run([this] { return discover(); });
  co_await withNode(node, kRunLimit, work);
}

Task<QString> IndependentRecovery::discover() {
  const Stopwatch stopwatch(m_clock);
  QStringList nodes = m_operations.candidates();
  nodes.removeDuplicates();
  for (const QString& node : nodes.mid(0, kMostCandidates)) {
    const Duration rest = kDiscoveryBudget - stopwatch.elapsed();
    if (rest <= 0s) break;
    if (co_await settled(withNode(node, std::min(kProbeLimit, rest), m_operations.probe)) == true) {
      m_operations.remember(node);
      co_return node;
    }
  }
  throw RecoveryUnavailable();
}

template <class T>
Task<T> IndependentRecovery::withNode(QString node, Duration limit, std::function<Task<T>()> work) {
  const auto session = m_operations.createSession(node, limit);
  const Finally close([&] { session->close(); });
  co_return co_await m_clock.withTimeout(withContextValue(session, [&] { return spawn(this, work); }), limit);
}

}  // namespace vesk
