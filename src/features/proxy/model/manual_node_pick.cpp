#include "features/proxy/model/manual_node_pick.h"

#include "core/utils/node_country.h"
#include "core/utils/node_nid.h"
#include "features/proxy/model/node_list.h"

namespace vesk {
namespace {

using Nodes = QList<OutboundInfo>;

QString nodeName(const OutboundInfo& node) {
  return ManualNodePick::nameOf(node.tag);
}

std::optional<QString> codeOf(const QString& name, const QString& otherName) {
  const auto code = ManualNodePick::extractNodeCode(name);
  return code ? code : ManualNodePick::extractNodeCode(otherName);
}

Nodes acceptableNodes(Nodes items) {
  const auto timedOut = [](const OutboundInfo& node) { return node.urlTestDelay >= kTimedOutDelay; };
  items.removeIf(std::not_fn(isUsableNode));
  if (!std::ranges::all_of(items, timedOut)) items.removeIf(timedOut);
  return items;
}

Nodes inCountry(Nodes nodes, const QString& country) {
  nodes.removeIf([&](const OutboundInfo& node) { return !isNodeInCountry(nodeName(node), country); });
  return nodes;
}

std::optional<OutboundInfo> findSameNode(const ManualNodePick& pick, const Nodes& nodes) {
  const bool wantsIpv6 = isIpv6OnlyNodeName(pick.name) || isIpv6OnlyNodeName(pick.tag);
  const auto code = codeOf(pick.name, pick.tag);
  const std::function<bool(const OutboundInfo&)> steps[] = {
      [&](auto& node) { return node.tag == pick.tag || (pick.countryAuto && nodeName(node) == pick.name); },
      [&](auto& node) { return nodeName(node) == pick.name; },
      [&](auto& node) {
        return pick.nid && nidFromTag(node.tag) == pick.nid &&
               wantsIpv6 == (isIpv6OnlyNodeName(nodeName(node)) || isIpv6OnlyNodeName(node.tagDisplay));
      },
      [&](auto& node) { return code && codeOf(nodeName(node), node.tagDisplay) == code; },
  };
  for (const auto& matches : steps) {
    if (const auto found = std::ranges::find_if(nodes, matches); found != nodes.end()) return *found;
  }
  return std::nullopt;
}

}  // namespace

ManualNodePick ManualNodePick::of(const OutboundInfo& outbound) {
  const QString name = nameOf(outbound.tag);
  return {outbound.tag, name, nodeCountryOf(name).key, nidFromTag(outbound.tag)};
}

ManualNodePick ManualNodePick::forCountry(const QString& code) {
  const QString country = code.trimmed().toLower();
  return {"country:" + country, "country:" + country, country, std::nullopt, true};
}

QString ManualNodePick::nameOf(const QString& tag) {
  return tag.left(tag.indexOf(u'§')).trimmed();
}

std::optional<QString> ManualNodePick::extractNodeCode(const QString& text) {
  static const QRegularExpression nodeCodeRe(
      R"((?:^|[^a-zA-Z0-9])(n\d{1,3}(?:v6(?:-\d+)?|[a-z])?)(?=$|[^a-zA-Z0-9]))",
      QRegularExpression::CaseInsensitiveOption);
  std::optional<QString> code;
  for (const auto& match : nodeCodeRe.globalMatch(nameOf(text.section('|', 0, 0))))
    code = match.captured(1).toUpper();
  return code;
}

std::optional<ManualNodePick> ManualNodePick::fromJson(const Json& json) {
  const auto tag = looseField<QString>(json, "tag");
  const auto name = looseField<QString>(json, "name");
  const auto country = looseField<QString>(json, "country");
  if (!tag || !name || !country || tag->isEmpty()) return std::nullopt;
  return ManualNodePick{*tag, *name, *country, looseField<QString>(json, "nid"),
                        looseField<bool>(json, "country_auto").value_or(false)};
}

Json ManualNodePick::toJson() const {
  Json json{{"tag", tag}, {"name", name}, {"country", country}};
  if (nid) json["nid"] = *nid;
  if (countryAuto) json["country_auto"] = true;
  return json;
}

bool ManualNodePick::hasExplicitNodeInCountry() const {
  return countryAuto && !tag.isEmpty() && tag != "country:" + country;
}

std::optional<OutboundInfo> ManualNodePick::resolve(const QList<OutboundInfo>& items) const {
  const Nodes nodes = acceptableNodes(items);
  const Nodes pool = inCountry(nodes, country);
  if (namesNode()) {
    if (const auto same = findSameNode(*this, countryAuto ? pool : nodes)) return same;
  }
  return pool.isEmpty() ? std::nullopt : std::optional(bestNodeOf(pool));
}

std::optional<QString> pickModeOf(const std::optional<OutboundInfo>& outbound) {
  if (!outbound) return std::nullopt;
  return outbound->isGroup ? "auto" : "node";
}

}  // namespace vesk
