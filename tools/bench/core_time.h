// What the sandbox core spent serving calls while this lived, as its journal has it: from each call's
// arrival to its answer. Streams are not counted: they wait for what they pass on.
#pragma once

#include <QString>
#include <chrono>

namespace vesk {
class Container;
}

namespace vesk::bench {

class CoreTime {
public:
  using Instant = std::chrono::steady_clock::time_point;

  explicit CoreTime(Container& container);

  // The milliseconds between the two in which at least one call was in the core.
  double msBetween(Instant from, Instant to) const;

private:
  QString m_journal;
  qint64 m_read;
};

}  // namespace vesk::bench
