// The machinery behind Task: the outcome that waiters share, and the coroutine frame that its owner can end.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "base/context.h"
#include "base/error.h"

namespace vesk::detail {

class Outcome {
public:
  Outcome() = default;
  Outcome(const Outcome&) = delete;
  Outcome& operator=(const Outcome&) = delete;
  ~Outcome();

  bool isSettled() const { return m_settled; }
  void settle(ErrorPtr error = nullptr);
  void abandon();

  // `waiter` is posted once the outcome is known.
  void addWaiter(std::function<void()> waiter);
  void rethrowError();

private:
  bool m_settled = false;
  bool m_observed = false;
  ErrorPtr m_error;
  std::vector<std::function<void()>> m_waiters;
};

template <class T>
struct TypedOutcome : Outcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

// The first argument of a coroutine, `*this` for a member, owns it when it can. Otherwise the caller's owner
// does.
template <class First>
Lifetime ownerOf(const First& first) {
  if constexpr (requires { Lifetime(first.lifetime()); }) {
    return first.lifetime();
  } else if constexpr (std::is_base_of_v<QObject, First>) {
    return &first;
  } else if constexpr (std::is_same_v<First, Lifetime>) {
    return first;
  } else {
    return Context::current().lifetime;
  }
}

class Frame {
public:
  explicit Frame(Lifetime owner);
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame();

  void start(std::coroutine_handle<> handle);
  bool mayGoOn(const Outcome& awaited) const { return awaited.isSettled() && !m_context.lifetime.ended(); }
  void suspendUntil(Outcome& awaited);
  void leave();

private:
  void enter();

  Context m_context;
  std::optional<Context> m_outer;  // The interrupted context; present while the frame runs.
  std::coroutine_handle<> m_handle;
  Lifetime::Ticket m_ticket = 0;
};

}  // namespace vesk::detail
