#include "features/proxy/model/node_list.h"

#include <gtest/gtest.h>

#include "features/proxy/data/manual_node_pick_store.h"
#include "support/test_container.h"

namespace vesk {
namespace {

OutboundInfo node(const QString& tag, int delay = 0) {
  return {
      .tag = tag, .urlTestDelay = delay, .host = "node.example", .tagDisplay = ManualNodePick::nameOf(tag)};
}

QString tagsOf(const OutboundGroup& group) {
  QStringList tags;
  for (const OutboundInfo& item : group.items) tags.append(item.tag);
  return tags.join(' ');
}

const OutboundInfo kNested{.tag = "nested", .isGroup = true};

TEST(NodeList, SortsNestedGroupsFirstAndKeepsAFrozenOrder) {
  OutboundGroup group{.items = {node("f", 300), node("e"), node("d", 70000), node("c", 120), kNested,
                                node("b", 65000), node("a", -1)}};
  group.items[2].upload = 10;
  group.items[3].download = 20;
  EXPECT_EQ(tagsOf(sortOutbounds(group, ProxiesSort::unsorted)), "f e d c nested b a");
  EXPECT_EQ(tagsOf(sortOutbounds(group, ProxiesSort::name)), "nested a b c d e f");
  EXPECT_EQ(tagsOf(sortOutbounds(group, ProxiesSort::delay)), "nested c f e a d b");
  EXPECT_EQ(tagsOf(sortOutbounds(group, ProxiesSort::usage)), "nested c d f e b a");
  EXPECT_EQ(tagsOf(mergeIntoFrozenOrder(group, {"a", "gone", "d", "a"})), "a d f e c nested b");
}

TEST(NodeList, ShowsTheNodesOfTheFileWithTheDataOfTheCore) {
  const OutboundGroup live{.selected = "b", .items = {node("dropped"), node("b", 80), kNested}};
  const OutboundGroup raw{.items = {{.tag = "rawGroup", .isGroup = true}, node("a"), node("b")}};
  EXPECT_EQ(reconcileWithProfileFile(live, raw),
            (OutboundGroup{.selected = "b", .items = {kNested, node("a"), node("b", 80)}}));
  EXPECT_EQ(reconcileWithProfileFile(live, OutboundGroup()), live);
  EXPECT_EQ(reconcileWithProfileFile(std::nullopt, raw), raw);
}

TEST(ManualNodePick, FindsItsNodeAgainAfterTheSubscriptionHasChanged) {
  const auto pick = ManualNodePick::of(node("🇯🇵 Tokyo n12§nid=7"));
  auto inJapan = pick;
  inJapan.countryAuto = true;
  const auto japan = ManualNodePick::forCountry(" JP ");
  const struct {
    ManualNodePick pick;
    QList<OutboundInfo> items;
    int expected;
  } cases[] = {
      {pick, {node("🇯🇵 Tokyo n12§nid=8"), node(pick.tag)}, 1},
      {pick, {node("Renamed§nid=7"), node("🇯🇵 Tokyo n12§nid=8")}, 1},
      {pick, {node("Other n12"), node("Twin n3v6§nid=7"), node("Renamed§nid=7")}, 2},
      {pick, {node("🇯🇵 n12 n13"), node("HK n12|n13")}, 1},
      {pick, {node("🇭🇰 n1", 10), node("🇯🇵 n2", 90), node("日本 n3", 40)}, 2},
      {pick, {node("🇭🇰 n1")}, -1},
      {pick, {node(pick.tag, 65000), node("🇯🇵 n2", 120)}, 1},
      {pick, {node("🇯🇵 n2", 65000), node(pick.tag, 65000)}, 1},
      {inJapan, {node("🇭🇰 n12§nid=7"), node("🇯🇵 n2", 10), node("🇯🇵 Osaka n12", 90)}, 2},
      {japan, {kNested, {.tag = "🇯🇵 notice", .host = "0.0.0.0"}, node("🇯🇵 n2")}, 2},
  };
  for (const auto& [picked, items, expected] : cases) {
    EXPECT_EQ(picked.resolve(items).value_or(OutboundInfo()).tag, items.value(expected).tag);
  }
}

TEST(ManualNodePick, IsStoredAcrossRunsAndDamageReadsAsNoPick) {
  const TestFolder folder = makeTestFolder();
  {
    TestContainer app(folder);
    auto& picks = app.get(manualNodePickStoreProvider);
    AutoSwitchPin(app).pin("3");
    picks.rememberCountry("JP");
    EXPECT_EQ(picks.handPickedNodeNameNotifier.get(), std::nullopt);
    EXPECT_EQ(AutoSwitchPin(app).pinnedNid(), "3");
    picks.remember(node("🇯🇵 Tokyo §nid=7"), {.countryAuto = true, .scopedCountry = " HK"});
    picks.remember({.tag = "notice", .host = "0.0.0.0"});
    EXPECT_EQ(AutoSwitchPin(app).pinnedNid(), std::nullopt);
  }
  TestContainer app(folder);
  auto& picks = app.get(manualNodePickStoreProvider);
  EXPECT_EQ(app.preferences().getString("manual_node_pick_v1"),
            R"({"tag":"🇯🇵 Tokyo §nid=7","name":"🇯🇵 Tokyo","country":"hk","nid":"7","country_auto":true})");
  EXPECT_EQ(picks.handPickedNodeNameNotifier.get(), "🇯🇵 Tokyo");
  picks.remember(kNested);
  EXPECT_FALSE(app.preferences().containsKey("manual_node_pick_v1"));

  EXPECT_EQ(ManualNodePick::fromJson(parseJson(R"({"tag":"","name":"a","country":"b"})")), std::nullopt);
  EXPECT_EQ(ManualNodePick::fromJson(
                parseJson(R"({"tag":"t","name":"a","country":"b","nid":7,"country_auto":"true"})")),
            (ManualNodePick{"t", "a", "b"}));
}

}  // namespace
}  // namespace vesk
