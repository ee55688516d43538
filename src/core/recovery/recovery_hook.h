// Where start-up registers the runner that finds a recovery node. Until it has, no recovery is attempted.
#pragma once

#include "base/container.h"
#include "core/recovery/recovery_session.h"

namespace vesk {

class RecoveryHook : public Owner {
public:
  // Runs the work inside a new recovery session; throws RecoveryUnavailable when it cannot.
  using Runner = std::function<Task<void>(std::function<Task<void>()> work)>;

  void registerRunner(Runner runner) { m_runner = std::move(runner); }

  // False inside a session too: one recovery never starts another.
  bool canRecover() const { return m_runner && !currentRecoverySession(); }

  // The runner may stop waiting before the work ends, so the work must not capture locals by reference.
  template <class Work, class Running = std::invoke_result_t<Work&>>
  Running run(Work work) {
    const auto running = std::make_shared<std::optional<Running>>();
    co_await m_runner([this, work, running] { return withoutValue(running->emplace(spawn(this, work))); });
    co_return running->value().result();
  }

private:
  template <class T>
  static Task<void> withoutValue(Task<T> task) {
    co_await task;
  }

  Runner m_runner;
};

inline constexpr Provider<RecoveryHook> recoveryHookProvider{"recoveryHookProvider"};

}  // namespace vesk
