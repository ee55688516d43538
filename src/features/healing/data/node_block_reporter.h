// Tells the service which of its nodes the user's network blocks, at most once in ten minutes. Nobody needs
// to wait for it, and it never fails.
#pragma once

#include <QStringList>

#include "base/clock.h"

namespace vesk {

class NodeBlockReporter : public Owner {
public:
  explicit NodeBlockReporter(Container& container) : m_container(container) {}

  // The distinct "host:port" of a subscription's share links.
  static QStringList extractHostPorts(const QString& subscription);

  Task<void> probeAndReport(QStringList targets);

  // For results that another probe has produced.
  Task<void> reportTimeoutNodes(QStringList blocked, QStringList reachable);

private:
  // None when no report may be sent now.
  std::optional<QString> reportingUser() const;
  Task<bool> tcpProbe(QString target);
  Task<void> report(QString userId, QStringList blocked, QStringList reachable, DateTime started);
  Task<void> post(QString path, QString userId, QStringList nodes);

  Container& m_container;
};

inline constexpr Provider<NodeBlockReporter> nodeBlockReporterProvider{"nodeBlockReporterProvider"};

}  // namespace vesk
