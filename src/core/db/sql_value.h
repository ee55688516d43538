// A value on its way into or out of SQLite, and how our types are encoded there.
#pragma once

#include <QHash>
#include <variant>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/error.h"

namespace vesk {

struct DatabaseError : Error {
  using Error::Error;
};

class SqlValue {
public:
  using Stored = std::variant<std::monostate, qint64, double, QString>;

  SqlValue() = default;
  SqlValue(const QString& text) : m_stored(text) {}
  SqlValue(const char* text) : m_stored(QString(text)) {}
  SqlValue(std::integral auto number) : m_stored(static_cast<qint64>(number)) {}
  SqlValue(double number) : m_stored(number) {}
  SqlValue(Duration span) : m_stored(inSeconds(span)) {}
  SqlValue(NamedEnum auto value) : m_stored(toText(value)) {}

  // UTC ends in "Z"; local time in a blank and its offset.
  SqlValue(const DateTime& time);

  template <class T>
  SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue()) {}

  const Stored& stored() const { return m_stored; }
  bool isNull() const { return m_stored.index() == 0; }

  // Throws a DatabaseError when the value is no T.
  template <class T>
  T as() const {
    if constexpr (NamedEnum<T>) {
      const auto value = enumFromName<T>(as<QString>());
      if (!value) throw DatabaseError("Unknown name in the database: " + as<QString>());
      return *value;
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return asDateTime();
    } else if constexpr (std::is_same_v<T, Duration>) {
      return DateTime::fromSeconds(as<qint64>()).sinceEpoch();
    } else if constexpr (std::is_same_v<T, bool>) {
      return as<qint64>() != 0;
    } else {
      if (!std::holds_alternative<T>(m_stored)) throw DatabaseError("A database value has the wrong type");
      return std::get<T>(m_stored);
    }
  }

private:
  DateTime asDateTime() const;

  Stored m_stored;
};

// Columns are found by name: their order differs between a new file and an upgraded one.
struct SqlRow {
  template <class T>
  T get(const char* column) const {
    return values.value(column).as<T>();
  }

  template <class T>
  std::optional<T> optional(const char* column) const {
    return values.value(column).isNull() ? std::nullopt : std::optional(get<T>(column));
  }

  QHash<QString, SqlValue> values;
};

}  // namespace vesk
