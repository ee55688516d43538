#include "features/profile/model/profile_content.h"

#include "base/error.h"
#include "base/json.h"

namespace vesk {
namespace {

// Groups, the resolver and the ways out that the core makes itself.
bool isEditable(const Json& outbound) {
  if (!outbound.is_object() || !outbound.contains("type") || outbound["type"].is_null()) return false;
  static const std::set<Json> builtInTypes{"selector", "urltest", "dns", "block"};
  static const std::set<Json> builtInTags{"direct", "bypass", "direct-fragment"};
  if (builtInTypes.contains(outbound["type"])) return false;
  return !outbound.contains("tag") || !builtInTags.contains(outbound["tag"]);
}

}  // namespace

QString reduceProfileContent(const QString& content) {
  const Json config = parseJson(content.toUtf8());
  Json outbounds = Json::array();
  if (config.is_object() && config.contains("outbounds") && config["outbounds"].is_array()) {
    for (const Json& outbound : config["outbounds"]) {
      if (isEditable(outbound)) outbounds.push_back(outbound);
    }
  }
  if (!config.is_object()) throw FormatError("A configuration must be a JSON object");
  Json endpoints = config.contains("endpoints") ? config["endpoints"] : Json();
  if (endpoints.is_null()) endpoints = Json::array();
  if (!endpoints.is_array()) throw FormatError("The endpoints of a configuration must be an array");
  return "{\"outbounds\": " + QString::fromUtf8(encodeJson(outbounds)) +
         ",\"endpoints\":" + QString::fromUtf8(encodeJson(endpoints)) + " }";
}

}  // namespace vesk
