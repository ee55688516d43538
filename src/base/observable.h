// Values that change, and code that follows them.
//
//   State<int> count{0};                                      holds a value
//   Observable<bool> any = [=] { return count.get() > 0; };   a constant, a state, or a formula over states
//   any.listen(this, [](bool now) { ... });                   told of each change, at once
//   watch(this, [=] { show(count.get(), any.get()); });       runs now, and again after what it read has
//   changed
#pragma once

#include <concepts>

#include "base/task.h"
#include "base/watcher.h"

namespace vesk {

template <class T>
class State;

// Changes that happen together cause one new run, before the next paint.
template <class Effect>
void watch(const Lifetime& owner, Effect effect) {
  Watcher::start(owner, Watcher::Timing::batched,
                 [effect = std::move(effect)](Watcher& watcher) mutable { watcher.track(effect); });
}

// Reads states without making the surrounding watch() or formula depend on them.
template <class Read>
auto untracked(Read&& read) {
  const ContextScope scope({Context::current().lifetime, Context::current().values});
  return read();
}

namespace detail {

template <class T>
bool isSame(const T& left, const T& right) {
  if constexpr (std::equality_comparable<T>) {
    return left == right;
  } else {
    return false;
  }
}

}  // namespace detail

template <class T>
class Observable {
public:
  Observable() : Observable(T{}) {}
  Observable(const State<T>& state) : m_read([state] { return state.get(); }) {}

  template <std::convertible_to<T> Constant>
    requires(!std::invocable<Constant>)
  Observable(Constant constant) : m_read([value = T(std::move(constant))] { return value; }) {}

  template <std::invocable Formula>
    requires std::convertible_to<std::invoke_result_t<Formula>, T>
  Observable(Formula formula) : m_read(std::move(formula)) {}

  T get() const { return m_read(); }

  template <class Transform>
  auto map(Transform transform) const {
    using Mapped = std::decay_t<std::invoke_result_t<Transform, T>>;
    return Observable<Mapped>([read = m_read, transform] { return std::invoke(transform, read()); });
  }

  // `listener` takes (), (now) or (before, now).
  template <class Listener>
  void listen(const Lifetime& owner, Listener listener) const {
    Watcher::start(owner, Watcher::Timing::immediate,
                   [read = m_read, listener, last = std::optional<T>()](Watcher& watcher) mutable {
                     const T now = watcher.track(read);
                     const std::optional<T> before =
                         std::exchange(last, std::optional<T>(std::in_place, now));
                     if (!before || detail::isSame(*before, now)) return;
                     if constexpr (std::invocable<Listener&, const T&, const T&>) {
                       listener(*before, now);
                     } else if constexpr (std::invocable<Listener&, const T&>) {
                       listener(now);
                     } else {
                       listener();
                     }
                   });
  }

  // The present value if it is acceptable, else the first one that is.
  template <class Accept>
  Task<T> until(Accept accept) const {
    if (T now = untracked(m_read); std::invoke(accept, now)) co_return now;
    const Owner waiting;
    const Completer<T> accepted;
    listen(waiting, [&](const T& now) {
      if (std::invoke(accept, now)) accepted.complete(now);
    });
    co_return co_await accepted.task();
  }

private:
  std::function<T()> m_read;
};

// Copies share the one value, so a view's lambdas simply capture it. A class keeps its State private and
// hands out an Observable.
template <class T>
class State {
public:
  State() : State(T{}) {}
  explicit State(T initial) : m_cell(std::make_shared<Cell>(std::move(initial))) {}

  const T& get() const {
    m_cell->noteRead();
    return m_cell->value;
  }

  // Setting an equal value tells nobody.
  void set(T value) const {
    if (detail::isSame(m_cell->value, value)) return;
    m_cell->value = std::move(value);
    notify();
  }

  // Changes the value in place: `items.update([&](auto& list) { list.append(item); })`.
  template <class Change>
  void update(Change&& change) const {
    change(m_cell->value);
    notify();
  }

  // Runs every watch() that read the state again, changed or not.
  void notify() const { std::shared_ptr(m_cell)->notifyWatchers(); }

  template <class Transform>
  auto map(Transform transform) const {
    return Observable<T>(*this).map(std::move(transform));
  }

  template <class Listener>
  void listen(const Lifetime& owner, Listener listener) const {
    Observable<T>(*this).listen(owner, std::move(listener));
  }

  template <class Accept>
  Task<T> until(Accept accept) const {
    return Observable<T>(*this).until(std::move(accept));
  }

private:
  struct Cell : Watched {
    explicit Cell(T initial) : value(std::move(initial)) {}

    T value;
  };

  std::shared_ptr<Cell> m_cell;
};

// True while any operation holds it: `const auto busy = m_busy.hold();`.
class Busy {
public:
  bool get() const { return m_holders.get() > 0; }
  operator Observable<bool>() const {
    return m_holders.map([](int holders) { return holders > 0; });
  }

  [[nodiscard]] auto hold() const {
    m_holders.update([](int& holders) { ++holders; });
    return Finally([state = m_holders] { state.update([](int& holders) { --holders; }); });
  }

private:
  State<int> m_holders;
};

}  // namespace vesk
