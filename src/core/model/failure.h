// What every feature's failure has in common, and how a thrown error becomes one.
#pragma once

#include <optional>

#include "base/stream.h"
#include "base/task.h"

namespace vesk {

class Translations;

struct PresentedError {
  QString type;
  std::optional<QString> message;

  bool operator==(const PresentedError&) const = default;
};

// Each feature derives one value class with a `Kind` and a factory function per kind. message() is its text
// form.
class Failure : public Error {
public:
  // Unexpected wraps an error that nobody foresaw; the two expected marks are failures of normal operation.
  enum class Mark { none, unexpected, expected, expectedMeasured };

  virtual PresentedError present(const Translations& t) const = 0;

  Mark mark() const { return m_mark; }
  const ErrorPtr& error() const { return m_error; }

protected:
  explicit Failure(const QString& text, Mark mark = Mark::none, ErrorPtr error = nullptr)
      : Error(text), m_mark(mark), m_error(std::move(error)) {}

private:
  Mark m_mark;
  ErrorPtr m_error;
};

inline QString toText(const Error& error) {
  return error.message();
}

// How a failure that wraps an error nobody foresaw describes it.
inline QString unexpectedText(const QString& detail) {
  return "unexpected(error: " + detail + ", stackTrace: null)";
}

// The task's result, or the failure that `onError` makes of what it threw.
template <class T, class F, class OnError>
Task<Result<T, F>> exceptionHandler(Task<Result<T, F>> action, OnError onError) {
  const auto outcome = co_await settled(std::move(action));
  if (!outcome) co_return fail(F(onError(outcome.error())));
  co_return *outcome;
}

// Every error event becomes one failure value, and the stream goes on.
template <class T, class OnError, class F = std::invoke_result_t<OnError, const ErrorPtr&>>
Stream<Result<T, F>> handleExceptions(Stream<T> source, OnError onError) {
  return Stream<Result<T, F>>([source, onError](const Sink<Result<T, F>>& sink) {
    source.listen(
        sink.lifetime(), [sink](const T& value) { sink.add(value); },
        [sink, onError](const ErrorPtr& error) { sink.add(fail(onError(error))); }, [sink] { sink.close(); });
  });
}

}  // namespace vesk
