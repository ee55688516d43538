#include "base/task_frame.h"

#include "base/post.h"

namespace vesk::detail {

Outcome::~Outcome() {
  if (m_error && !m_observed) reportUncaught(m_error);
}

void Outcome::settle(ErrorPtr error) {
  if (m_settled) return;
  m_settled = true;
  m_error = std::move(error);
  for (auto& waiter : std::exchange(m_waiters, {})) post({}, std::move(waiter));
}

void Outcome::abandon() {
  if (!m_settled) settle(std::make_exception_ptr(Abandoned()));
}

void Outcome::addWaiter(std::function<void()> waiter) {
  m_observed = true;
  if (m_settled) {
    post({}, std::move(waiter));
  } else {
    m_waiters.push_back(std::move(waiter));
  }
}

void Outcome::rethrowError() {
  m_observed = true;
  if (m_error) std::rethrow_exception(m_error);
}

Frame::Frame(Lifetime owner) : m_context{std::move(owner), Context::current().values} {}

Frame::~Frame() {
  m_context.lifetime.forget(m_ticket);
}

void Frame::start(std::coroutine_handle<> handle) {
  m_handle = handle;
  enter();
  // A running frame cannot be destroyed under itself: it goes at its next await.
  m_ticket = m_context.lifetime.onEnd([this] {
    if (!m_outer) m_handle.destroy();
  });
}

void Frame::suspendUntil(Outcome& awaited) {
  leave();
  if (m_context.lifetime.ended()) return m_handle.destroy();
  awaited.addWaiter([this, owner = m_context.lifetime] {
    if (owner.ended()) return;
    enter();
    m_handle.resume();
  });
}

void Frame::enter() {
  m_outer = std::exchange(Context::current(), m_context);
}

void Frame::leave() {
  Context::current() = *std::exchange(m_outer, std::nullopt);
}

}  // namespace vesk::detail
