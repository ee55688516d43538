// What the files of the sandbox core share.
#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace vesk::sandbox {

using Json = nlohmann::ordered_json;

// Input that the core turns down. Its text goes back to the caller.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

// The value at a JSON pointer, or the fallback when it is missing or of another kind.
template <class T>
T valueAt(const Json& json, const char* pointer, T fallback) {
  try {
    return json.at(Json::json_pointer(pointer)).get<T>();
  } catch (const Json::exception&) {
    return fallback;
  }
}

inline std::string textAt(const Json& json, const char* pointer) {
  return valueAt(json, pointer, std::string());
}

}  // namespace vesk::sandbox
