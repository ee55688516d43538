#include "sandbox/service/spoiled_answer.h"

namespace vesk::sandbox {
namespace {

Json withWrongTypes(const Json& value) {
  if (value.is_number() || value.is_boolean()) return "12abc";
  if (value.is_string()) return 12;
  if (value.is_array()) {
    Json object = Json::object();
    for (const Json& item : value) object[std::to_string(object.size())] = withWrongTypes(item);
    return object;
  }
  if (!value.is_object()) return value;
  Json object = Json::object();
  for (const auto& [key, member] : value.items()) object[key] = withWrongTypes(member);
  return object;
}

Json allNull(const Json& value) {
  if (!value.is_structured()) return nullptr;
  Json copy = value;
  for (Json& member : copy) member = allNull(member);
  return copy;
}

}  // namespace

Response spoiled(Response answer, Spoil spoil) {
  const std::optional<Json> body = tryParseJson(answer.body);
  switch (spoil) {
    case Spoil::wrongTypes:
      return jsonResponse(body ? withWrongTypes(*body) : Json{{"data", 12}}, answer.status);
    case Spoil::nulls: return jsonResponse(body ? allNull(*body) : Json(), answer.status);
    case Spoil::html: return htmlResponse(200, "Sign in to the hotel network to go on");
    case Spoil::cut: answer.body.truncate(answer.body.size() / 2); return answer;
    case Spoil::silence: return answer;
  }
  return answer;
}

}  // namespace vesk::sandbox
