#include <gtest/gtest.h>

#include "features/nodes/model/node_ranking.h"
#include "features/nodes/model/node_titles.h"
#include "support/waiting.h"

namespace vesk {
namespace {

PlatformNodes listed(const char* json) {
  PlatformNodes nodes;
  for (const Json& entry : parseJson(json)) {
    if (const auto node = PlatformNode::fromJson(entry)) nodes.append(*node);
  }
  return nodes;
}

QString namesOf(const PlatformNodes& nodes) {
  QStringList names;
  for (const PlatformNode& node : nodes)
    names.append(node.name + (node.locked ? "(locked)" : node.missing ? "(missing)" : ""));
  return names.join(", ");
}

TEST(NodeRules, JoinsTheCatalogueWithThePlanAndTheProfile) {
  const PlatformNodes catalogue = listed(R"([
      {"id": 1, "name": "日本 n1", "cc": "JP", "tier": "free", "rate": "0.5x"},
      {"id": 2, "name": "香港 n2", "tier": "relay", "online": "maybe"},
      {"id": 3, "name": "美国 n3", "tier": "svip"}, {"id": 4, "name": "德国 n4", "tier": "vip"},
      {"id": 5, "name": "日本 n1"}, {"id": 6, "name": 6}, {"name": "首尔", "cc": "kr", "tier": "paid"}])");
  const QList<OutboundInfo> profile{
      {.tag = "lowest", .isGroup = true},  {.tag = "🇯🇵 日本 n1|电信§nid=1"}, {.tag = "🇯🇵 日本 n1|移动§nid=1"},
      {.tag = "🇭🇰 Hong Kong N2"},          {.tag = "🇫🇷 n2 premium"},         {.tag = "📅 2027"},
      {.tag = "Notice", .host = "0.0.0.0"}};

  const PlatformNodes nodes = joinWithProfile(catalogue, profile, NodeTier::vip);
  EXPECT_EQ(namesOf(nodes), "日本 n1, 香港 n2, 美国 n3(locked), 德国 n4(missing), 🇫🇷 n2 premium");
  EXPECT_EQ(nodes[0].tags.size(), 2);
  EXPECT_EQ(nodes[0].rate, 0.5);
  EXPECT_EQ(nodes[1].cc, "hk");
  EXPECT_EQ(namesOf(joinWithProfile(catalogue, {}, NodeTier::free)),
            "日本 n1, 香港 n2(locked), 美国 n3(locked), 德国 n4(locked), 首尔(locked)");
}

TEST(NodeRules, TheBestNodeGoesByTierThenIpv6ThenDelay) {
  const PlatformNodes nodes = joinWithProfile(listed(R"([
      {"name": "locked", "tier": "svip"}, {"name": "dead", "tier": "vip"},
      {"name": "offline", "tier": "vip", "online": false}, {"name": "free", "tier": "free", "cc": "de"},
      {"name": "n1v6", "tier": "vip"}, {"name": "untested", "tier": "vip"}, {"name": "slow", "tier": "vip"},
      {"name": "revived", "tier": "vip", "online": false}])"),
                                              {}, NodeTier::vip);
  NodePings pings{{"locked", 1}, {"dead", 65000}, {"free", 2}, {"n1v6", 3}, {"slow", 900}, {"revived", 80}};
  EXPECT_EQ(bestReachableNode(nodes, pings, "de")->name, "free");
  EXPECT_EQ(bestReachableNode(nodes, pings, "de", "free"), std::nullopt);

  PlatformNodes ranking;
  while (const auto best = bestReachableNode(nodes, pings, "all")) {
    ranking.append(*best);
    pings[best->name] = kTimedOutDelay;
  }
  EXPECT_EQ(namesOf(ranking), "revived, slow, untested, n1v6, free");
}

TEST(NodeRules, FrequentNodesAreTheUsedOnesAndOneOfEachOtherRegion) {
  const PlatformNodes nodes = listed(R"([{"name": "日本 1"}, {"name": "日本 2"}, {"name": "日本 3"},
      {"name": "香港 1", "online": false}, {"name": "香港 2"}, {"name": "香港 3"}, {"name": "美国 1"}])");
  EXPECT_EQ(namesOf(frequentNodes(nodes, {}, 3)), "日本 1, 香港 2, 美国 1");
  EXPECT_EQ(namesOf(frequentNodes(nodes, {{"日本 3", 4}, {"日本 2", 1}, {"gone", 9}}, 3)),
            "日本 2, 日本 3, 香港 2");
}

TEST(NodeRules, TitlesLoseTheirLineAndTheirChinese) {
  EXPECT_EQ(localizeNodeTitle("日本东京 n12 | 电信", true), "日本东京 n12");
  EXPECT_EQ(localizeNodeTitle("澳大利亚悉尼家宽n3|移动", false), "Australia Sydney Residential n3");
  EXPECT_EQ(localizeNodeTitle("🇯🇵 富士山", false), "🇯🇵 富士山");
}

}  // namespace
}  // namespace vesk
