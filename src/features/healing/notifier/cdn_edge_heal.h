// Reads the core's URL tests from its log. When an edge has died, it moves the active profile to a spare that
// answers, reconnects and tells the service.
#pragma once

#include "base/clock.h"
#include "base/worker.h"
#include "features/healing/model/cdn_edges.h"

namespace vesk {

class CdnEdgeHeal : public Owner {
public:
  explicit CdnEdgeHeal(Container& container);
  virtual ~CdnEdgeHeal() = default;

  void onLogLine(const QString& message);
  bool isBusy() const { return m_handling && !m_handling->isDone(); }

protected:
  virtual Task<bool> probeEdge(const QString& address);

private:
  struct Attempt {
    DateTime at;
    bool switched = false;
  };

  void endCycle(qint64 failed);
  Task<void> handle(UrlTestFailures failures);
  bool wasTriedLately(const QString& edge) const;
  Task<std::optional<QString>> firstAnswering(QStringList spares);
  Task<bool> switchEdge(QString configPath, QString edge, QString spare);
  Task<void> reconnect();

  Container& m_container;
  Clock& m_clock;
  UrlTestFailures m_failures;
  QStringList m_lastHandledTags;
  std::optional<DateTime> m_lastHandledAt;
  std::optional<Task<void>> m_handling;
  QHash<QString, Attempt> m_attempts;  // By edge.
  Worker m_files;
};

inline constexpr Provider<CdnEdgeHeal> cdnEdgeHealProvider{"cdnEdgeHealProvider"};

}  // namespace vesk
