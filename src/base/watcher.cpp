#include "base/watcher.h"

#include "base/post.h"

namespace vesk {

void Watched::noteRead() {
  Watcher* watcher = Context::current().watcher;
  if (watcher && m_watchers.emplace(watcher->m_id, watcher->weak_from_this()).second) {
    watcher->m_sources.push_back(shared_from_this());
  }
}

void Watched::notifyWatchers() {
  const auto watchers = m_watchers;  // They come and go while they run.
  for (const auto& [id, weak] : watchers) {
    if (const auto watcher = weak.lock()) watcher->changed();
  }
}

void Watcher::start(const Lifetime& owner, Timing timing, Body body) {
  const auto watcher = std::make_shared<Watcher>(owner, timing, std::move(body));
  owner.onEnd([watcher] { watcher->release(); });
  watcher->run();
}

Watcher::Watcher(Lifetime owner, Timing timing, Body body)
    : m_owner(std::move(owner)), m_timing(timing), m_body(std::move(body)) {
  static std::uint64_t lastId = 0;
  m_id = ++lastId;
}

Watcher::~Watcher() {
  release();
}

void Watcher::run() {
  runCallback(m_owner, [this] { m_body(*this); });
}

void Watcher::changed() {
  if (m_timing == Timing::immediate) return run();
  if (std::exchange(m_queued, true)) return;
  post(m_owner, [self = shared_from_this()] {
    self->m_queued = false;
    self->run();
  });
}

void Watcher::release() {
  for (const auto& source : std::exchange(m_sources, {})) source->m_watchers.erase(m_id);
}

}  // namespace vesk
