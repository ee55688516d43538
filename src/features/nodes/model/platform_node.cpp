/*
 * Builds nodes from the catalogue's JSON and from the profile's outbounds, and joins both into one
 * list. What a name reveals, such as country and tier, is filled in first, and explicit JSON
 * fields take precedence over it. The join recognises an outbound's node by several keys, collects
 * the outbound tags on it, and only then works out what is locked or missing, since that depends
 * on the complete tags.
 */
#include "features/nodes/model/platform_node.h"

#include "base/text.h"
#include "core/utils/node_country.h"
#include "features/nodes/model/node_titles.h"
#include "features/proxy/model/manual_node_pick.h"
#include "features/proxy/model/node_list.h"

namespace vesk {
namespace {

// The name is consulted only when the word is empty. The comparison is exact, so the word must
// arrive in lower case, as fromJson passes it.
NodeTier tierOf(const QString& word, const QString& name) {
  if (word == "free") return NodeTier::free;
  if (word == "svip") return NodeTier::svip;
  if (!word.isEmpty()) return NodeTier::vip;  // Also "relay", and the showcase's "paid".
  return isFreeNodeName(name) ? NodeTier::free : isSvipNodeName(name) ? NodeTier::svip : NodeTier::vip;
}

PlatformNode namedNode(const QString& name, const QString& cc, const QString& tier) {
  const NodeCountry country = nodeCountryOf(name);
  // A code found in the name beats one derived from its label, and a code given by the caller
  // beats both.
  const QString named = country.cc.isEmpty() ? countryCodeOfLabel(country.label) : country.cc;
  return {.name = name,
          .cc = cc.isEmpty() ? named : cc,
          .tier = tierOf(tier, name),
          .residential = isResidentialNodeName(name),
          .ipv6Only = isIpv6OnlyNodeName(name)};
}

// What a node is recognised by, the surest first. The catalogue and the subscription word names differently.
QStringList keysOf(const PlatformNode& node) {
  // The title key drops flag and suffix, so "东京 01|A" and "东京 01" meet. The prefixes keep a name
  // from matching a title, and the code key includes the country because the same code may occur
  // in several.
  QStringList keys{"name:" + node.name, "title:" + withoutFlag(localizeNodeTitle(node.name, true))};
  if (const auto code = ManualNodePick::extractNodeCode(node.name)) keys.append(concat(node.cc, ":", *code));
  return keys;
}

class CatalogueIndex {
public:
  explicit CatalogueIndex(const QList<PlatformNode>& nodes) {
    // Runs backwards because insert() overwrites: when nodes 0 and 3 share a key, 0 is written
    // last and is the one found.
    for (qsizetype index = nodes.size() - 1; index >= 0; --index) {
      for (const QString& key : keysOf(nodes[index])) m_indices.insert(key, index);
    }
  }

  std::optional<qsizetype> find(const PlatformNode& node) const {
    // The keys are tried in order, so an exact name wins over another node that only shares the
    // title.
    for (const QString& key : keysOf(node)) {
      if (m_indices.contains(key)) return m_indices[key];
    }
    return std::nullopt;
  }

private:
  QHash<QString, qsizetype> m_indices;
};

}  // namespace

std::optional<PlatformNode> PlatformNode::fromJson(const Json& json) {
  const auto text = [&](const char* key) { return looseField<QString>(json, key).value_or("").trimmed(); };
  if (text("name").isEmpty()) return std::nullopt;

  PlatformNode node = namedNode(text("name"), text("cc").toLower(), text("tier").toLower());
  if (!field(json, "id").is_null()) node.id = toText(field(json, "id"));
  node.region = text("region");
  // Only an explicit false takes the node offline; without the field it counts as online.
  node.online = field(json, "online") != false;
  // Accepts a number as well as text like "1.5x", and falls back to 1 when neither can be read.
  node.rate = parseReal(toText(field(json, "rate")).remove('x')).value_or(1);
  node.protocol = text("protocol");
  node.group = text("group");
  node.type = text("type");
  // The field overrides the guess from the name in both directions.
  node.residential = looseField<bool>(json, "residential").value_or(node.residential);
  return node;
}

PlatformNode PlatformNode::fromOutbound(const OutboundInfo& outbound) {
  PlatformNode node = namedNode(ManualNodePick::nameOf(outbound.tag), {}, {});
  node.protocol = outbound.type;
  node.inCatalogue = false;
  node.tags = {outbound.tag};
  return node;
}

QList<PlatformNode> joinWithProfile(const QList<PlatformNode>& catalogue,
                                    const QList<OutboundInfo>& outbounds, NodeTier plan) {
  QList<PlatformNode> nodes;
  QSet<QString> names;
  for (const PlatformNode& node : catalogue) {
    // The first entry of a name wins, which keeps names unique.
    if (!names.contains(node.name)) nodes.append(node);
    names.insert(node.name);
  }

  // Holds positions in `nodes`, so nothing may be removed from or moved within that list until the
  // outbounds are matched.
  const CatalogueIndex index(nodes);
  QMap<QString, PlatformNode> others;
  bool profileHasNodes = false;
  for (const OutboundInfo& outbound : sortOutbounds({.items = outbounds}, ProxiesSort::name).items) {
    if (!isUsableNode(outbound) || isInfoNode(outbound.tag)) continue;
    // Set only past the filter: a profile with nothing but info entries marks no node as missing.
    profileHasNodes = true;
    PlatformNode own = PlatformNode::fromOutbound(outbound);
    if (const auto listed = index.find(own)) {
      nodes[*listed].tags.append(outbound.tag);
    } else if (const auto named = others.find(own.name); named != others.end()) {
      // Outbounds of the same name become one node with the tags of all, earlier ones first. The
      // tags must be joined before the older node is overwritten.
      own.tags = named->tags + own.tags;
      *named = std::move(own);
    } else {
      others.insert(own.name, own);
    }
  }

  for (PlatformNode& node : nodes) {
    // Relies on the order of NodeTier: under a vip plan, svip is locked while vip and free are
    // open.
    node.locked = node.tier > plan;
    node.missing = profileHasNodes && node.tags.isEmpty();
  }
  // An unlocked region of the showcase has nothing to offer beside real nodes.
  nodes.removeIf([](const PlatformNode& node) { return node.id.isEmpty() && node.missing && !node.locked; });
  // The profile's own nodes follow sorted by name, as QMap keeps its keys in order. They are never
  // locked or missing.
  return nodes + others.values();
}

}  // namespace vesk
