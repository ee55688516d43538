// A fetched value kept in memory: the answer while it is young, and a fallback at any age.
#pragma once

#include "base/clock.h"

namespace vesk {

template <class T>
class MemoryCopy {
public:
  MemoryCopy(const Clock& clock, Duration freshFor) : m_clock(clock), m_freshFor(freshFor) {}

  // A time in the future is not young: the clock was set back.
  bool isYoung(DateTime fetchedAt) const {
    const Duration age = m_clock.now() - fetchedAt;
    return age >= 0s && age < m_freshFor;
  }

  bool isFresh() const { return m_value && m_fetchedAt && isYoung(*m_fetchedAt); }
  const std::optional<T>& value() const { return m_value; }

  const T& keep(T value) { return keep(std::move(value), m_clock.now()); }
  // Without a time it serves as a fallback only.
  const T& keep(T value, std::optional<DateTime> fetchedAt) {
    m_fetchedAt = fetchedAt;
    return m_value.emplace(std::move(value));
  }
  void drop() { m_value.reset(); }

private:
  const Clock& m_clock;
  Duration m_freshFor;
  std::optional<T> m_value;
  std::optional<DateTime> m_fetchedAt;
};

}  // namespace vesk
