// A value that arrives later: loading, then data or an error.
#pragma once

#include <optional>

#include "base/error.h"

namespace vesk {

template <class T>
class AsyncValue {
public:
  AsyncValue() = default;  // Loading.
  AsyncValue(T value) : m_value(std::in_place, std::move(value)) {}

  static AsyncValue failed(ErrorPtr error) {
    AsyncValue failure;
    failure.m_error = std::move(error);
    return failure;
  }

  bool operator==(const AsyncValue&) const = default;

  bool isLoading() const { return !m_value && !m_error; }
  bool hasValue() const { return m_value.has_value(); }
  bool hasError() const { return m_error != nullptr; }
  const ErrorPtr& error() const { return m_error; }
  T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }

  // Throws the error, or a StateError while loading.
  const T& value() const {
    if (m_error) std::rethrow_exception(m_error);
    if (!m_value) throw StateError("The value is still loading");
    return *m_value;
  }

private:
  std::optional<T> m_value;
  ErrorPtr m_error;
};

}  // namespace vesk
