// Asynchronous work that reads top to bottom.
//
// A Task starts at once, may be awaited by several callers, and runs on when nobody waits. It belongs to its
// first argument (`*this` for a member) when that is an Owner, a QObject or a Lifetime, and otherwise to its
// caller's owner. Once the owner has gone it is never resumed: its frame is destroyed, and other waiters get
// Abandoned.
//
// Coroutines take their arguments by value. A lambda that captures and awaits is started with spawn().
#pragma once

#include "base/result.h"
#include "base/task_frame.h"

namespace vesk {

template <class T>
class Task;

namespace detail {

template <class T>
struct Returning {
  void return_value(T value) {
    outcome->value.emplace(std::move(value));
    outcome->settle();
  }

  std::shared_ptr<TypedOutcome<T>> outcome = std::make_shared<TypedOutcome<T>>();
};

template <>
struct Returning<void> {
  void return_void() const { outcome->settle(); }

  std::shared_ptr<TypedOutcome<void>> outcome = std::make_shared<TypedOutcome<void>>();
};

template <class T>
struct Awaiter {
  bool await_ready() const { return frame.mayGoOn(*task.m_outcome); }
  void await_suspend(std::coroutine_handle<>) const { frame.suspendUntil(*task.m_outcome); }
  T await_resume() const { return task.result(); }

  Frame& frame;
  Task<T> task;
};

template <class T>
class Promise : public Returning<T> {
public:
  Promise() : m_frame(Context::current().lifetime) {}
  template <class First, class... Rest>
  explicit Promise(const First& first, const Rest&...) : m_frame(ownerOf(first)) {}
  ~Promise() { this->outcome->abandon(); }

  Task<T> get_return_object() { return Task<T>(this->outcome); }
  void unhandled_exception() { this->outcome->settle(std::current_exception()); }

  std::suspend_never initial_suspend() {
    m_frame.start(std::coroutine_handle<Promise>::from_promise(*this));
    return {};
  }

  std::suspend_never final_suspend() noexcept {
    m_frame.leave();
    return {};
  }

  template <class U>
  Awaiter<U> await_transform(Task<U> task) {
    return {m_frame, std::move(task)};
  }

private:
  Frame m_frame;
};

}  // namespace detail

template <class T>
class Task {
public:
  using Value = T;
  using promise_type = detail::Promise<T>;

  explicit Task(std::shared_ptr<detail::TypedOutcome<T>> outcome) : m_outcome(std::move(outcome)) {}

  bool operator==(const Task&) const = default;

  bool isDone() const { return m_outcome->isSettled(); }

  // The value of a task that is done; throws what the task threw.
  T result() const {
    if (!isDone()) throw StateError("The task is not done");
    m_outcome->rethrowError();
    if constexpr (!std::is_void_v<T>) return *m_outcome->value;
  }

  // For code that is no coroutine. `callback` is given the finished task.
  void whenDone(Lifetime owner, std::function<void(const Task&)> callback) const {
    m_outcome->addWaiter([task = *this, owner = std::move(owner), callback = std::move(callback)] {
      runCallback(owner, [&] { callback(task); });
    });
  }

private:
  friend struct detail::Awaiter<T>;

  std::shared_ptr<detail::TypedOutcome<T>> m_outcome;
};

// Finishes a task from a callback. The first answer counts; when the last copy goes unanswered, it is
// abandoned.
template <class T>
class Completer {
public:
  Task<T> task() const { return Task<T>(m_pending->outcome); }
  bool isCompleted() const { return m_pending->outcome->isSettled(); }

  template <class... Args>
  void complete(Args&&... value) const {
    if (isCompleted()) return;
    m_pending->outcome->value.emplace(std::forward<Args>(value)...);
    m_pending->outcome->settle();
  }

  void completeError(ErrorPtr error) const { m_pending->outcome->settle(std::move(error)); }

  void completeWith(Result<T> result) const {
    if (!result) return completeError(result.error());
    if constexpr (std::is_void_v<T>) {
      complete();
    } else {
      complete(std::move(*result));
    }
  }

private:
  struct Pending {
    ~Pending() { outcome->abandon(); }

    std::shared_ptr<detail::TypedOutcome<T>> outcome = std::make_shared<detail::TypedOutcome<T>>();
  };

  std::shared_ptr<Pending> m_pending = std::make_shared<Pending>();
};

// Starts a coroutine lambda for `owner`, and keeps its captures alive until it has finished.
template <class Body>
std::invoke_result_t<Body&> spawn([[maybe_unused]] Lifetime owner, Body body) {
  co_return co_await body();
}

template <class T>
Task<T> readyTask(T value) {
  const Completer<T> completer;
  completer.complete(std::move(value));
  return completer.task();
}

inline Task<void> readyTask() {
  co_return;
}

// The task's value or its error, as a value: for handlers that must await, which a catch block cannot.
template <class T>
Task<Result<T>> settled(Task<T> task) {
  const Completer<Result<T>> completer;
  task.whenDone(
      {}, [completer](const Task<T>& done) { completer.complete(attempt([&] { return done.result(); })); });
  return completer.task();
}

// Waits until all have finished, and then throws the error of the first that failed.
template <class... T>
Task<void> whenAll(Task<T>... tasks) {
  (co_await settled(tasks), ...);
  (tasks.result(), ...);
}

template <class T>
Task<std::conditional_t<std::is_void_v<T>, void, QList<T>>> whenAll(QList<Task<T>> tasks) {
  for (const auto& task : tasks) co_await settled(task);
  if constexpr (std::is_void_v<T>) {
    for (const auto& task : tasks) task.result();
  } else {
    QList<T> values;
    for (const auto& task : tasks) values.append(task.result());
    co_return values;
  }
}

// Waits until one has finished, in success or not. The others run on.
template <class... T>
Task<void> whenAny(const Task<T>&... tasks) {
  const Completer<void> first;
  (tasks.whenDone({}, [first](const auto&) { first.complete(); }), ...);
  return first.task();
}

}  // namespace vesk
