#include "app/startup_step.h"

#include "core/logger/logger.h"

namespace vesk {

Task<void> initStep(Container& container, QString name, StepBody body, std::optional<Duration> limit) {
  Clock& clock = container.get(clockProvider);
  const Stopwatch stopwatch(clock);
  Logger::bootstrap.info("initializing [", name, "]");
  try {
    const Task<void> running = spawn(container, std::move(body));
    co_await (limit ? clock.withTimeout(running, *limit) : running);
  } catch (...) {
    Logger::bootstrap.error("[", name, "] error initializing", std::current_exception());
    throw;
  }
  Logger::bootstrap.debug("[", name, "] initialized in ", stopwatch.milliseconds(), "ms");
}

Task<void> safeInitStep(Container& container, QString name, StepBody body, std::optional<Duration> limit) {
  co_await settled(initStep(container, std::move(name), std::move(body), limit));
}

}  // namespace vesk
