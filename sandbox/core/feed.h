// Carries the messages of one server stream from the engine's thread to every call that reads it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>

namespace vesk::sandbox {

// A feed holds one queue per reader, and publish copies the message into each of them under one
// mutex, so a slow reader misses nothing and the others need not wait for it; its queue just
// grows. The feed must outlive its readers.
template <class Message>
class Feed {
public:
  enum class Replay { nothing, latest };

  explicit Feed(Replay replay) : m_replay(replay) {}

  void publish(const Message& message) {
    const std::lock_guard lock(m_mutex);
    if (m_replay == Replay::latest) m_latest = message;
    for (auto& queue : m_queues) queue.push_back(message);
    m_published.notify_all();
  }

  class Reader {
  public:
    explicit Reader(Feed& feed) : m_feed(feed) {
      const std::lock_guard lock(feed.m_mutex);
      // The queue is added under the lock that publish takes, together with the latest message, so
      // none is lost or doubled in between. List iterators stay valid as other readers come and
      // go.
      m_queue = feed.m_queues.emplace(feed.m_queues.end());
      if (feed.m_latest) m_queue->push_back(*feed.m_latest);
    }
    Reader(const Reader&) = delete;
    ~Reader() {
      const std::lock_guard lock(m_feed.m_mutex);
      m_feed.m_queues.erase(m_queue);
    }

    std::optional<Message> next(std::chrono::milliseconds patience) {
      std::unique_lock lock(m_feed.m_mutex);
      // All readers share one condition, so each checks its own queue on waking.
      if (!m_feed.m_published.wait_for(lock, patience, [this] { return !m_queue->empty(); })) return {};
      Message message = std::move(m_queue->front());
      m_queue->pop_front();
      return message;
    }

  private:
    Feed& m_feed;
    std::list<std::deque<Message>>::iterator m_queue;
  };

private:
  const Replay m_replay;
  std::mutex m_mutex;
  std::condition_variable m_published;
  std::optional<Message> m_latest;
  std::list<std::deque<Message>> m_queues;
};

}  // namespace vesk::sandbox
