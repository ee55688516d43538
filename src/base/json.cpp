#include "base/json.h"

#include <QStringList>
#include <algorithm>
#include <limits>

#include "base/result.h"
#include "base/text.h"

namespace vesk {
namespace {

// Copying, comparing and printing a value recurse, so its depth must be bounded.
constexpr int kMaxDepth = 128;

bool isTooDeep(const QByteArray& bytes) {
  int depth = 0;
  bool inText = false;
  for (qsizetype index = 0; index < bytes.size() && depth <= kMaxDepth; ++index) {
    const char byte = bytes[index];
    if (byte == '"') inText = !inText;
    if (inText && byte == '\\') ++index;
    if (!inText && (byte == '[' || byte == '{')) ++depth;
    if (!inText && (byte == ']' || byte == '}')) --depth;
  }
  return depth > kMaxDepth;
}

}  // namespace

Json parseJson(const QByteArray& bytes) {
  if (isTooDeep(bytes)) throw FormatError("JSON is nested too deeply");
  try {
    return Json::parse(bytes.begin(), bytes.end());
  } catch (const Json::parse_error& error) {
    throw FormatError(concat("Invalid JSON at byte ", error.byte));
  } catch (const Json::exception&) {
    throw FormatError("Invalid JSON");
  }
}

std::optional<Json> tryParseJson(const QByteArray& bytes) {
  try {
    return std::optional<Json>(std::in_place, parseJson(bytes));
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

QByteArray encodeJson(const Json& json, int indent) {
  return QByteArray::fromStdString(json.dump(indent, ' ', false, Json::error_handler_t::replace));
}

QString toText(const Json& json) {
  if (json.is_null()) return {};
  return json.is_string() ? toText(json.get_ref<const std::string&>()) : QString::fromUtf8(encodeJson(json));
}

const Json& field(const Json& object, std::string_view key) {
  static const Json absent;
  if (!object.is_object()) return absent;
  const auto found = object.find(std::string(key));
  return found == object.end() ? absent : *found;
}

void throwBadField(const Json& object, std::string_view key) {
  const Json& value = field(object, key);
  const QString name = concat("\"", std::string(key), "\"");
  throw FormatError(value.is_null() ? name + " is missing"
                                    : concat(name, " has the wrong type: ", value.type_name()));
}

template <>
std::optional<QString> jsonAs(const Json& json) {
  return json.is_string() ? std::optional(toText(json)) : std::nullopt;
}

template <>
std::optional<bool> jsonAs(const Json& json) {
  return json.is_boolean() ? std::optional(json.get<bool>()) : std::nullopt;
}

template <>
std::optional<qint64> jsonAs(const Json& json) {
  if (json.is_number_unsigned() && !std::in_range<qint64>(json.get<quint64>())) return std::nullopt;
  return json.is_number_integer() ? std::optional(json.get<qint64>()) : std::nullopt;
}

template <>
std::optional<int> jsonAs(const Json& json) {
  const auto wide = jsonAs<qint64>(json);
  return wide && std::in_range<int>(*wide) ? std::optional(static_cast<int>(*wide)) : std::nullopt;
}

template <>
std::optional<double> jsonAs(const Json& json) {
  return json.is_number() ? std::optional(json.get<double>()) : std::nullopt;
}

template <>
std::optional<QStringList> jsonAs(const Json& json) {
  if (!json.is_array()) return std::nullopt;
  QStringList texts;
  for (const Json& element : json) {
    if (!element.is_string()) return std::nullopt;
    texts.append(toText(element));
  }
  return texts;
}

std::optional<qint64> jsonWholeNumber(const Json& json) {
  if (const auto exact = jsonAs<qint64>(json)) return exact;
  if (!json.is_number()) return std::nullopt;
  constexpr double kLimit = 9e18;
  return static_cast<qint64>(std::clamp(json.get<double>(), -kLimit, kLimit));
}

std::optional<Json> asObject(Json json) {
  return json.is_object() ? std::optional<Json>(std::in_place, std::move(json)) : std::nullopt;
}

QList<Json> objectsIn(const Json& array) {
  QList<Json> objects;
  if (array.is_array()) std::ranges::copy_if(array, std::back_inserter(objects), &Json::is_object);
  return objects;
}

}  // namespace vesk
