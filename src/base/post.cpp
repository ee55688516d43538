#include "base/post.h"

#include <QCoreApplication>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>

#include "base/context.h"

namespace vesk {
namespace {

// After so many jobs, or once its jobs have taken so long, the event loop gets a turn: neither a flood from
// another thread nor a few long jobs in a row may keep the window from its timers and input.
constexpr int kJobsPerTurn = 4096;
constexpr auto kLongestTurn = std::chrono::milliseconds(8);

void runTurn();

struct Job {
  Lifetime owner;
  std::function<void()> run;
};

class JobQueue {
public:
  void add(Job job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    wake();
  }

  std::optional<Job> take() {
    const std::lock_guard lock(m_mutex);
    if (m_jobs.empty()) return std::nullopt;
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
  }

  void endTurn() {
    const std::lock_guard lock(m_mutex);
    m_awake = false;
    if (!m_jobs.empty()) wake();
  }

private:
  void wake() {
    if (m_awake || !QCoreApplication::instance()) return;
    m_awake = QMetaObject::invokeMethod(QCoreApplication::instance(), runTurn, Qt::QueuedConnection);
  }

  std::mutex m_mutex;
  std::deque<Job> m_jobs;
  bool m_awake = false;
};

// Never destroyed: another thread may still post while the process ends.
JobQueue& queue() {
  static auto* const jobs = new JobQueue;
  return *jobs;
}

void runJobs(std::optional<std::chrono::steady_clock::time_point> until) {
  for (int count = 0; count < kJobsPerTurn; ++count) {
    const auto job = queue().take();
    if (!job) break;
    runCallback(job->owner, job->run);
    if (until && std::chrono::steady_clock::now() >= *until) break;
  }
  queue().endTurn();
}

void runTurn() {
  runJobs(std::chrono::steady_clock::now() + kLongestTurn);
}

}  // namespace

void post(Lifetime owner, std::function<void()> job) {
  queue().add({std::move(owner), std::move(job)});
}

void runPosted() {
  runJobs(std::nullopt);
}

}  // namespace vesk
