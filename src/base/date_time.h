// Instants and spans of time, to the microsecond, and their ISO 8601 texts.
#pragma once

#include <QDateTime>
#include <chrono>
#include <compare>
#include <optional>

namespace vesk {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;

constexpr qint64 inMilliseconds(Duration span) {
  return span / 1ms;
}

constexpr qint64 inSeconds(Duration span) {
  return span / 1s;
}

// An instant that is shown either in local time or in UTC. Comparisons look at the instant only.
class DateTime {
public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(Duration sinceEpoch) : m_sinceEpoch(sinceEpoch) {}

  // Lenient ISO 8601: a date, optionally a time, optionally "Z" or an offset. With either the result is in
  // UTC.
  static std::optional<DateTime> parse(const QString& text);

  // Saturates at the years 1 and 9999, so that a number from outside cannot overflow later arithmetic.
  static DateTime fromMilliseconds(qint64 sinceEpoch);
  // None where fromMilliseconds would saturate: for a record that is damaged when it is out of range.
  static std::optional<DateTime> fromMillisecondsInRange(qint64 sinceEpoch);
  static DateTime fromSeconds(qint64 sinceEpoch);

  Duration sinceEpoch() const { return m_sinceEpoch; }
  // Rounded down, also before 1970.
  qint64 milliseconds() const { return std::chrono::floor<std::chrono::milliseconds>(m_sinceEpoch).count(); }
  bool isUtc() const { return m_utc; }
  DateTime toUtc() const;
  DateTime toLocal() const { return DateTime(m_sinceEpoch); }

  // For calendar fields and formatting.
  QDateTime toQDateTime() const;

  // "2026-03-01T14:05:09.123", with three more digits when there are microseconds and "Z" when in UTC.
  QString toIso() const;

  bool operator==(const DateTime& other) const { return m_sinceEpoch == other.m_sinceEpoch; }
  auto operator<=>(const DateTime& other) const { return m_sinceEpoch <=> other.m_sinceEpoch; }
  Duration operator-(const DateTime& other) const { return m_sinceEpoch - other.m_sinceEpoch; }
  DateTime operator+(Duration span) const;
  DateTime operator-(Duration span) const { return *this + -span; }

private:
  Duration m_sinceEpoch{};
  bool m_utc = false;
};

inline QString toText(const DateTime& time) {
  return time.toIso();
}

}  // namespace vesk
