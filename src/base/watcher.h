// The bookkeeping behind State and watch(): which code read which state, and must run again when that
// changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/context.h"

namespace vesk {

class Watched : public std::enable_shared_from_this<Watched> {
public:
  void noteRead();
  void notifyWatchers();

private:
  friend class Watcher;

  std::map<std::uint64_t, std::weak_ptr<Watcher>> m_watchers;  // In the order of their creation.
};

class Watcher : public std::enable_shared_from_this<Watcher> {
public:
  enum class Timing { immediate, batched };
  using Body = std::function<void(Watcher&)>;

  // Runs `body` now, and again whenever a state changes that it last read inside track().
  static void start(const Lifetime& owner, Timing timing, Body body);

  Watcher(Lifetime owner, Timing timing, Body body);
  ~Watcher();

  template <class Read>
  auto track(Read&& read) {
    release();
    const ContextScope scope({m_owner, nullptr, this});
    return read();
  }

private:
  friend class Watched;

  void run();
  void changed();
  void release();

  Lifetime m_owner;
  Timing m_timing;
  Body m_body;
  std::uint64_t m_id;
  bool m_queued = false;
  std::vector<std::shared_ptr<Watched>> m_sources;
};

}  // namespace vesk
