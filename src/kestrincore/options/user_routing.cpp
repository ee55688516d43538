#include "kestrincore/options/user_routing.h"

#include <QHostAddress>

namespace vesk {
namespace {

Json parseStored(const Json& stored) {
  return parseJson(fromStoredForm<QString>(stored).toUtf8());
}

QList<CustomRule> rulesFromJson(const Json& json) {
  if (!json.is_array()) throw FormatError("The rules must be an array");
  QList<CustomRule> rules;
  for (const Json& rule : json) {
    rules.append({.type = optionalField<QString>(rule, "type").value_or("domain"),
                  .target = requiredField<QString>(rule, "target"),
                  .outbound = optionalField<QString>(rule, "outbound").value_or("proxy")});
  }
  return rules;
}

Json rulesToJson(const QList<CustomRule>& rules) {
  Json json = Json::array();
  for (const CustomRule& rule : rules) {
    json.push_back({{"type", rule.type}, {"target", rule.target}, {"outbound", rule.outbound}});
  }
  return json;
}

}  // namespace

SingboxRule CustomRule::toSingboxRule() const {
  const auto blockOrProxy = outbound == "block" ? RuleOutbound::block : RuleOutbound::proxy;
  return {.domains = type + ":" + target,
          .outbound = outbound == "direct" ? RuleOutbound::bypass : blockOrProxy};
}

const Preference<QList<CustomRule>> CustomRoutingStore::rules{
    .name = "vesk_custom_rules_v1",
    .mapFrom = [](const Json& stored) { return rulesFromJson(parseStored(stored)); },
    .mapTo = [](const QList<CustomRule>& list) -> Json { return toText(rulesToJson(list)); }};

const Preference<QStringList> CustomRoutingStore::bypass{"vesk_proxy_bypass_v1"};

const Preference<SingboxLandingProxyOption> LandingProxyStore::proxy{
    .name = "vesk_landing_proxy_v1",
    .mapFrom = [](const Json& stored) { return SingboxLandingProxyOption::fromJson(parseStored(stored)); },
    .mapTo = [](const SingboxLandingProxyOption& option) -> Json { return toText(option.toJson()); }};

Json CustomRoutingStore::buildCoreRulesPayload(Container& container) {
  QList<CustomRule> all = container.get(rules).get();
  for (const QString& entry : container.get(bypass).get()) {
    const bool isAddress = !QHostAddress(entry.section('/', 0, 0)).isNull();
    all.append({isAddress ? "ip" : "domain", entry, "direct"});
  }
  return rulesToJson(all);
}

}  // namespace vesk
