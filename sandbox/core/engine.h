// The core's state machine: its options, and the run that is going on. Lives on the core's own thread.
#pragma once

#include "sandbox/core/run.h"

namespace vesk::sandbox {

class Engine {
public:
  explicit Engine(Outlets& outlets) : m_outlets(outlets) {}

  kcore::CoreInfoResponse changeOptions(const std::string& json);
  kcore::CoreInfoResponse start(const kcore::StartRequest& request);
  kcore::CoreInfoResponse restart(const kcore::StartRequest& request);

  // A type other than EMPTY makes it a stop that nobody asked for.
  kcore::CoreInfoResponse stop(kcore::MessageType type = kcore::EMPTY, const std::string& message = {});

  // The configuration as it would run: with the inbounds and the two groups.
  Json fullConfig(Json config) const;

  // Throws Refusal while stopped.
  Run& run();

  // For tests: starts as if the options "tun" or "warp" could be honoured.
  void overlook(const std::string& option) { m_overlooked.insert(option); }

private:
  kcore::CoreInfoResponse enter(kcore::CoreStates state, kcore::MessageType type = kcore::EMPTY,
                                const std::string& message = {});
  kcore::CoreInfoResponse answer(kcore::MessageType type, const std::string& message) const;
  void checkOptions() const;

  Outlets& m_outlets;
  Json m_options = Json::object();
  std::set<std::string> m_overlooked;
  kcore::CoreStates m_state = kcore::STOPPED;
  std::unique_ptr<Run> m_run;
};

}  // namespace vesk::sandbox
