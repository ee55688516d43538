// Turning values into text, for messages and logs, and reading numbers back.
#pragma once

#include <QString>
#include <concepts>
#include <optional>
#include <string>

#include "base/error.h"

namespace vesk {

// The shortest form that reads back exactly, always with a fractional part: 980 is "980.0".
QString formatReal(double value);

// A decimal number with an optional sign and surrounding white space; none for anything else.
std::optional<qint64> parseInteger(const QString& text);
std::optional<double> parseReal(const QString& text);

// The first `length` UTF-16 units, without the lone half of a pair that the cut would split.
QString truncated(const QString& text, qsizetype length);

inline QString toText(const QString& text) {
  return text;
}

inline QString toText(const char* text) {
  return QString::fromUtf8(text);
}

inline QString toText(const std::string& text) {
  return QString::fromStdString(text);
}

template <class T>
  requires std::is_arithmetic_v<T>
QString toText(T value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::floating_point<T>) {
    return formatReal(value);
  } else {
    return QString::number(value);
  }
}

template <class T>
QString toText(const std::optional<T>& value) {
  return value ? toText(*value) : "null";
}

// Joins the text forms of its arguments: concat("took ", 12, "ms").
template <class... Parts>
QString concat(const Parts&... parts) {
  QString text;
  ((text += toText(parts)), ...);
  return text;
}

}  // namespace vesk
