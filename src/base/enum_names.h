// The names by which an enumeration is stored or sent. Declare them beside it, in the order of its values:
//
//   enum class Mode { off, on };
//   constexpr auto enumNames(Mode) { return std::array{"off", "on"}; }
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace vesk {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { enumNames(E{}); };

template <NamedEnum E>
QString toText(E value) {
  return enumNames(E{}).at(static_cast<std::size_t>(value));
}

template <NamedEnum E>
QList<E> enumValues() {
  QList<E> values;
  for (std::size_t index = 0; index < enumNames(E{}).size(); ++index) values.append(static_cast<E>(index));
  return values;
}

template <NamedEnum E>
std::optional<E> enumFromName(const QString& name) {
  for (const E value : enumValues<E>()) {
    if (toText(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace vesk
