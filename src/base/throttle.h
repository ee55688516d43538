// Thins out a stream that is faster than its reader needs.
#pragma once

#include "base/clock.h"
#include "base/stream.h"

namespace vesk {

// The first value after a quiet period passes at once and opens a window; the latest of those that arrive
// within it follows when it closes, or before an error or the end.
template <class T>
Stream<T> throttled(Stream<T> source, Clock& clock, Duration window) {
  struct Gate {
    void release() {
      if (const auto value = std::exchange(held, std::nullopt)) sink.add(*value);
    }

    Sink<T> sink;
    bool closed = false;
    std::optional<T> held;
  };

  return Stream<T>([source, &clock, window](const Sink<T>& sink) {
    const auto gate = std::make_shared<Gate>(sink);
    const auto onValue = [gate, &clock, window](const T& value) {
      gate->held.emplace(value);
      if (std::exchange(gate->closed, true)) return;
      clock.schedule(gate->sink.lifetime(), window, [gate] {
        gate->closed = false;
        gate->release();
      });
      gate->release();
    };
    const auto onError = [gate](const ErrorPtr& error) {
      gate->release();
      gate->sink.addError(error);
    };
    source.listen(sink.lifetime(), onValue, onError, [gate] {
      gate->release();
      gate->sink.close();
    });
  });
}

}  // namespace vesk
