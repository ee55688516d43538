// Events over time: values, errors and an end. For something that always has a present value, use State.
#pragma once

#include <functional>
#include <list>

#include "base/task.h"

namespace vesk {

template <class T>
struct StreamListener {
  std::function<void(const T&)> onValue;
  std::function<void(const ErrorPtr&)> onError;  // Without one, an error is reported as uncaught.
  std::function<void()> onDone;
};

// The producer's end of one subscription.
template <class T>
class Sink {
public:
  Sink(const Lifetime& owner, StreamListener<T> listener)
      : m_shared(std::make_shared<Shared>(owner, std::move(listener))) {
    lifetime().onEnd([keptAlive = m_shared] {});
  }

  // Ends when the listener's owner goes or the stream is closed. The producer ties its work to it.
  Lifetime lifetime() const { return m_shared->subscription; }

  void add(const T& value) const {
    deliver([&](const StreamListener<T>& listener) {
      if (listener.onValue) listener.onValue(value);
    });
  }

  // The stream goes on after an error.
  void addError(const ErrorPtr& error) const {
    deliver([&](const StreamListener<T>& listener) {
      listener.onError ? listener.onError(error) : reportUncaught(error);
    });
  }

  void close() const {
    const auto shared = m_shared;
    if (lifetime().ended()) return;
    shared->subscription.endLife();
    if (shared->listener.onDone) runCallback(shared->owner, shared->listener.onDone);
  }

private:
  struct Shared {
    Shared(const Lifetime& listenerOwner, StreamListener<T> callbacks)
        : owner(listenerOwner), subscription(listenerOwner), listener(std::move(callbacks)) {}

    Lifetime owner;
    Owner subscription;
    StreamListener<T> listener;
  };

  template <class Call>
  void deliver(Call call) const {
    const auto shared = m_shared;
    if (!lifetime().ended()) runCallback(shared->owner, [&] { call(shared->listener); });
  }

  std::shared_ptr<Shared> m_shared;
};

// Nothing happens until somebody listens; `start` then runs once for each listener.
template <class T>
class Stream {
public:
  explicit Stream(std::function<void(Sink<T>)> start) : m_start(std::move(start)) {}

  void listen(const Lifetime& owner, std::function<void(const T&)> onValue,
              std::function<void(const ErrorPtr&)> onError = {}, std::function<void()> onDone = {}) const {
    const Sink<T> sink(owner, {std::move(onValue), std::move(onError), std::move(onDone)});
    runCallback(sink.lifetime(), [&] { m_start(sink); });
  }

  // The base of every operator: `step(value, sink)` passes on what it likes. Errors and the end pass through.
  template <class U, class Step>
  Stream<U> transform(Step step) const {
    return Stream<U>([source = *this, step](const Sink<U>& sink) {
      source.listen(
          sink.lifetime(),
          [sink, step](const T& value) mutable {
            if (const auto done = attempt([&] { step(value, sink); }); !done) sink.addError(done.error());
          },
          [sink](const ErrorPtr& error) { sink.addError(error); }, [sink] { sink.close(); });
    });
  }

  template <class Convert, class U = std::decay_t<std::invoke_result_t<Convert, const T&>>>
  Stream<U> map(Convert convert) const {
    return transform<U>(
        [convert](const T& value, const Sink<U>& sink) { sink.add(std::invoke(convert, value)); });
  }

  // Throws the first error instead, or a StateError when the stream ends empty.
  Task<T> first() const {
    const Owner waiting;
    const Completer<T> event;
    listen(
        waiting, [event](const T& value) { event.complete(value); },
        [event](const ErrorPtr& error) { event.completeError(error); },
        [event] { event.completeError(std::make_exception_ptr(StateError("No element"))); });
    co_return co_await event.task();
  }

private:
  std::function<void(Sink<T>)> m_start;
};

// Tells everybody who listens now. `Subject<>` is an event without a value.
template <class T = std::monostate>
class Subject {
public:
  Stream<T> stream() const {
    return Stream<T>([sinks = m_sinks](const Sink<T>& sink) {
      sink.lifetime().onEnd([sinks, entry = sinks->insert(sinks->end(), sink)] { sinks->erase(entry); });
    });
  }

  // `listener` takes the value, or nothing.
  template <class Listener>
  void listen(const Lifetime& owner, Listener listener) const {
    if constexpr (std::invocable<Listener&, const T&>) {
      stream().listen(owner, std::move(listener));
    } else {
      stream().listen(owner, [listener](const T&) mutable { listener(); });
    }
  }

  bool hasListeners() const { return !m_sinks->empty(); }

  void add(const T& value = {}) const {
    for (const auto& sink : Sinks(*m_sinks)) sink.add(value);
  }

  void addError(const ErrorPtr& error) const {
    for (const auto& sink : Sinks(*m_sinks)) sink.addError(error);
  }

  void close() const {
    for (const auto& sink : Sinks(*m_sinks)) sink.close();
  }

private:
  using Sinks = std::list<Sink<T>>;

  std::shared_ptr<Sinks> m_sinks = std::make_shared<Sinks>();
};

}  // namespace vesk
