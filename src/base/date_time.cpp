#include "base/date_time.h"

#include <QRegularExpression>
#include <algorithm>

namespace vesk {
namespace {

// A day inside the years 1 to 9999, so that every local time has a four-digit year.
constexpr qint64 kFirstSecond = -62'135'510'400;
constexpr qint64 kLastSecond = 253'402'214'399;

}  // namespace

std::optional<DateTime> DateTime::parse(const QString& text) {
  static const QRegularExpression pattern(
      R"(\A(?<year>\d{4})-?(?<month>\d\d)-?(?<day>\d\d))"
      R"((?:[ T](?<hour>\d\d)(?::?(?<minute>\d\d)(?::?(?<second>\d\d)(?:[.,](?<fraction>\d+))?)?)?)"
      R"((?<zone> ?[zZ]| ?(?<sign>[-+])(?<zoneHour>\d\d)(?::?(?<zoneMinute>\d\d))?)?)?\z)");
  const auto match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const auto number = [&](const char* name) { return match.captured(QString(name)).toInt(); };

  const QDate date(number("year"), number("month"), number("day"));
  const QTime time(number("hour"), number("minute"), number("second"));
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  const Duration fraction(match.captured("fraction").leftJustified(6, '0', true).toInt());

  if (match.captured("zone").isEmpty()) {
    return DateTime(QDateTime(date, time).toSecsSinceEpoch() * 1s + fraction);
  }
  const Duration offset = number("zoneHour") * 1h + number("zoneMinute") * 1min;
  const Duration wallClock = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() * 1s + fraction;
  return DateTime(match.captured("sign") == "-" ? wallClock + offset : wallClock - offset).toUtc();
}

DateTime DateTime::fromMilliseconds(qint64 sinceEpoch) {
  return DateTime(std::clamp(sinceEpoch, kFirstSecond * 1000, kLastSecond * 1000) * 1ms);
}

std::optional<DateTime> DateTime::fromMillisecondsInRange(qint64 sinceEpoch) {
  if (sinceEpoch < kFirstSecond * 1000 || sinceEpoch > kLastSecond * 1000) return std::nullopt;
  return DateTime(sinceEpoch * 1ms);
}

DateTime DateTime::fromSeconds(qint64 sinceEpoch) {
  return DateTime(std::clamp(sinceEpoch, kFirstSecond, kLastSecond) * 1s);
}

DateTime DateTime::toUtc() const {
  DateTime utc = *this;
  utc.m_utc = true;
  return utc;
}

QDateTime DateTime::toQDateTime() const {
  const auto whole = std::chrono::floor<std::chrono::milliseconds>(m_sinceEpoch);
  return QDateTime::fromMSecsSinceEpoch(whole.count(), m_utc ? Qt::UTC : Qt::LocalTime);
}

QString DateTime::toIso() const {
  QString text = toQDateTime().toString("yyyy-MM-dd'T'HH:mm:ss.zzz");
  const Duration rest = m_sinceEpoch - std::chrono::floor<std::chrono::milliseconds>(m_sinceEpoch);
  if (rest.count() != 0) text += QString::number(rest.count()).rightJustified(3, '0');
  return m_utc ? text + 'Z' : text;
}

DateTime DateTime::operator+(Duration span) const {
  DateTime later = *this;
  later.m_sinceEpoch += span;
  return later;
}

}  // namespace vesk
