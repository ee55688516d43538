#include "base/worker.h"

namespace vesk {

Worker::~Worker() {
  {
    const std::lock_guard lock(m_mutex);
    m_closing = true;
  }
  m_changed.notify_one();
  if (m_thread.joinable()) m_thread.join();
}

void Worker::enqueue(std::function<void()> job) {
  const std::lock_guard lock(m_mutex);
  m_jobs.push_back(std::move(job));
  if (!m_thread.joinable()) m_thread = std::thread(&Worker::work, this);
  m_changed.notify_one();
}

void Worker::work() {
  while (true) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
    if (m_jobs.empty()) return;
    const auto job = std::move(m_jobs.front());
    m_jobs.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace vesk
