// JSON that keeps key order and tells 1 from 1.0, and typed access to documents that come from outside.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/error.h"

template <>
struct nlohmann::adl_serializer<QString> {
  static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
};

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
  static void to_json(ordered_json& json, const std::optional<T>& value) {
    json = value ? ordered_json(*value) : ordered_json();
  }
};

namespace vesk {

// Mind the braces: `Json copy{other}` is an array that holds `other`. Write `Json copy = other`.
using Json = nlohmann::ordered_json;

// Throws a FormatError for what is not JSON or is nested too deeply. The error never quotes the input.
Json parseJson(const QByteArray& bytes);
std::optional<Json> tryParseJson(const QByteArray& bytes);

QByteArray encodeJson(const Json& json, int indent = -1);

// A text as it is; null, which is also what an absent member reads as, as no text; any other value as its
// JSON.
QString toText(const Json& json);

// The member of that name; null when it is absent or `object` is no object.
const Json& field(const Json& object, std::string_view key);

// The value if it has the type. T is QString, bool, int, qint64, double (which takes any number) or
// QStringList.
template <class T>
std::optional<T> jsonAs(const Json& json);

// For a member whose wrong type is as good as its absence.
template <class T>
std::optional<T> looseField(const Json& object, std::string_view key) {
  return jsonAs<T>(field(object, key));
}

[[noreturn]] void throwBadField(const Json& object, std::string_view key);

// None when absent or null; throws a FormatError that names the member when it has another type.
template <class T>
std::optional<T> optionalField(const Json& object, std::string_view key) {
  auto value = looseField<T>(object, key);
  if (!value && !field(object, key).is_null()) throwBadField(object, key);
  return value;
}

template <class T>
T requiredField(const Json& object, std::string_view key) {
  auto value = looseField<T>(object, key);
  if (!value) throwBadField(object, key);
  return *value;
}

// Any number, with its fraction dropped and saturated to the range of the result.
std::optional<qint64> jsonWholeNumber(const Json& json);

std::optional<Json> asObject(Json json);

// The elements that are objects. Anything but an array has none.
QList<Json> objectsIn(const Json& array);

}  // namespace vesk
