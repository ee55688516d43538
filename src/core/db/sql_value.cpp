#include "core/db/sql_value.h"

#include <QRegularExpression>

#include "base/text.h"

namespace vesk {
namespace {

QString encode(const DateTime& time) {
  if (time.isUtc()) return time.toIso();
  const int offset = time.toQDateTime().offsetFromUtc();
  if (offset % 60 != 0)
    throw DatabaseError(concat("Cannot be mapped to SQL: Invalid UTC offset ", offset, "s"));
  const int minutes = std::abs(offset) / 60;
  return time.toIso() + QString::asprintf(" %c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace

SqlValue::SqlValue(const DateTime& time) : m_stored(encode(time)) {}

DateTime SqlValue::asDateTime() const {
  static const QRegularExpression offset(R"( ?[-+]\d\d(:?\d\d)?\z)");
  const auto text = as<QString>();
  const bool isLocal = text.contains(offset);
  const auto time = DateTime::parse(isLocal || text.endsWith('Z') ? text : text + 'Z');
  if (!time) throw DatabaseError("Invalid date in the database: " + text);
  return isLocal ? time->toLocal() : *time;
}

}  // namespace vesk
