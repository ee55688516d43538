// What the automatic speed switch remembers across restarts. A damaged record counts as an empty one.
#pragma once

#include "base/clock.h"

namespace vesk {

class PreferenceStore;

// How fast each node was when it was last used: a smoothed throughput in Mbps, by node id.
class NodeSpeedMemory {
public:
  explicit NodeSpeedMemory(Container& container);

  std::optional<double> of(const std::optional<QString>& nid) const;  // None after 14 days without use.
  void record(const std::optional<QString>& nid, double mbps);

private:
  struct Entry {
    QString nid;
    double mbps;
    DateTime time;
  };

  void load();
  void persist();
  qsizetype indexOf(const QString& nid) const;  // -1 for a node that is not remembered.

  PreferenceStore& m_store;
  const Clock& m_clock;
  QList<Entry> m_entries;  // In the order the nodes were first recorded.
};

// When the switches of the last six hours happened, reverts included.
class SwitchLog {
public:
  explicit SwitchLog(Container& container);

  QList<DateTime> recent() const;
  void add();

private:
  PreferenceStore& m_store;
  const Clock& m_clock;
  QList<DateTime> m_times;
};

}  // namespace vesk
