// A background thread for work that would stall the window: the disk, SQLite, hashing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/post.h"
#include "base/task.h"

namespace vesk {

// Jobs run in order. They must not touch tasks, states or widgets: those belong to the UI thread.
class Worker {
public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker();  // Finishes the queued jobs first.

  template <class Job, class T = std::invoke_result_t<Job&>>
  Task<T> run(Job job) {
    Completer<T> completer;
    const Task<T> task = completer.task();
    ++s_running;
    enqueue([job = std::move(job), completer = std::move(completer)]() mutable {
      post({}, [result = attempt(job), completer = std::move(completer)]() mutable {
        --s_running;
        completer.completeWith(std::move(result));
      });
    });
    return task;
  }

  // Whether a task of any worker has yet to hand its result back to the UI thread. Until then, a client that
  // sends nothing may still be busy.
  static bool isAnyRunning() { return s_running > 0; }

  // A job whose end nobody waits for. It must not throw.
  void enqueue(std::function<void()> job);

private:
  void work();

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::function<void()>> m_jobs;
  bool m_closing = false;
  std::thread m_thread;  // Started by the first job.
  static inline std::atomic<int> s_running = 0;
};

}  // namespace vesk
