// How a preference's value is kept in the store, unless the preference brings mappings of its own.
#pragma once

#include <QStringList>

#include "base/enum_names.h"
#include "base/json.h"
#include "core/model/optional_range.h"

namespace vesk {

// Throws a FormatError when the stored value is no T.
template <class T>
T fromStoredForm(const Json& stored) {
  std::optional<T> value;
  if constexpr (NamedEnum<T>) {
    value = enumFromName<T>(fromStoredForm<QString>(stored));
  } else if constexpr (std::is_same_v<T, OptionalRange>) {
    value = OptionalRange::parse(fromStoredForm<QString>(stored), OptionalRange::Empty::allowed);
  } else if constexpr (std::is_same_v<T, QStringList>) {
    const QString text = fromStoredForm<QString>(stored);
    value = text.isEmpty() ? QStringList() : text.split(';');
  } else if constexpr (std::is_floating_point_v<T>) {
    if (stored.is_number_float()) value = jsonAs<T>(stored);
  } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, QString>) {
    value = jsonAs<T>(stored);
  }
  if (!value) throw FormatError(QString("unusable stored ") + stored.type_name());
  return *value;
}

template <class T>
Json toStoredForm(const T& value) {
  if constexpr (NamedEnum<T> || std::is_same_v<T, OptionalRange>) {
    return toText(value);
  } else if constexpr (std::is_same_v<T, QStringList>) {
    return value.join(';');
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
    return value;
  } else {
    return nullptr;  // The store refuses it.
  }
}

}  // namespace vesk
