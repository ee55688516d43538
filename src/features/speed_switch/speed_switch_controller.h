// Decides, from the measured throughput of one connection, when to leave a slow node for one that is known to
// be much faster. A node that then does not deliver is left again, and not tried a second time.
#pragma once

#include "features/speed_switch/speed_records.h"

namespace vesk {

// Which nodes may be chosen: any, those of the country, or none.
enum class PickScope { automatic, country, pinned };

struct SwitchCandidate {
  QString id() const { return nid.value_or(tag); }

  QString tag;
  std::optional<QString> nid;
  QString country;
  std::optional<qint64> advertisedMbps;
};

struct SpeedWindow {
  double mbps = 0;
  std::optional<QString> nid;
  QString selectedTag;
  QString country;
  PickScope scope = PickScope::automatic;
};

class AutoSpeedSwitchController : public Owner {
public:
  struct Selector {
    std::function<QList<SwitchCandidate>()> candidates;
    std::function<Task<bool>(SwitchCandidate)> switchTo;
  };

  AutoSpeedSwitchController(Container& container, Selector selector);

  void onSessionStart();

  // True when it switched to a faster node.
  Task<bool> onWindow(SpeedWindow window);

private:
  struct SwitchPlan {
    SwitchCandidate candidate;
    double toMbps = 0;
  };
  struct Trial {
    SwitchCandidate candidate;
    double baselineMbps = 0;
    int windows = 0;
    double sumMbps = 0;
    int misses = 0;  // Windows of other nodes, in a row.
  };

  Task<void> judgeTrial(double mbps);
  bool maySwitchNow() const;
  std::optional<SwitchPlan> planSwitch(const SpeedWindow& window,
                                       const QList<SwitchCandidate>& candidates) const;

  const Clock& m_clock;
  Selector m_selector;
  NodeSpeedMemory m_memory;
  SwitchLog m_log;

  int m_slowStreak = 0;
  QSet<QString> m_blacklist;
  std::optional<Trial> m_trial;
  std::optional<SwitchCandidate> m_revertTarget;
};

}  // namespace vesk
