#include "features/profile/model/json_tree.h"

#include <gtest/gtest.h>

#include "features/profile/model/json_edits.h"
#include "features/profile/model/json_templates.h"

namespace vesk {
namespace {

Json json(const char* text) {
  return Json::parse(text);
}

QStringList choicesOf(const QList<NodeMenuEntry>& menu) {
  QStringList choices;
  for (const NodeMenuEntry& entry : menu) {
    if (entry.kind == NodeMenuEntry::Kind::choice) choices.append(entry.choice);
  }
  return choices;
}

TEST(JsonTree, WritesTheTextViewsForm) {
  EXPECT_EQ(stringifyData(json(R"({"a": {"b": 1}, "c": [1, "x"]})")),
            "{\n  \"a\":   {\n    \"b\": 1\n  },\n  \"c\":   [\n    1,\n    \"x\"\n  ]\n}");
  EXPECT_EQ(stringifyData(Json::object()), "{\n}");
  EXPECT_EQ(stringifyData(json(R"(["q\"\\", 1.0, 0.5, 1e21])")),
            "[\n  \"q\\\"\\\\\",\n  1.0,\n  0.5,\n  1e+21\n]");
}

TEST(JsonTree, ReadsATypedValueAsANumberOnlyWhereItIsOne) {
  const struct {
    const char* typed;
    Json value;
  } cases[] = {{"443", 443},
               {"-7", -7},
               {"0x1F", 31},
               {"1e3", 1000.0},
               {".5", 0.5},
               {"-2.5E-3", -0.0025},
               {"true", "true"},
               {"NaN", "NaN"},
               {"Infinity", "Infinity"},
               {"0123", 123},
               {"99999999999999999999", 1e20},
               {"8080a", "8080a"}};
  for (const auto& [typed, value] : cases) {
    EXPECT_EQ(scalarFromText(typed), value) << typed;
    EXPECT_EQ(scalarFromText(typed).is_number_float(), value.is_number_float()) << typed;
  }
}

TEST(JsonTree, SummarisesACollapsedObject) {
  EXPECT_EQ(childSummary(json(R"({"type": "vless", "tag": "proxy-a"})")), "{vless [proxy-a]}");
  EXPECT_EQ(childSummary(json(R"({"type": "direct"})")), "{direct [{type: direct}...]}");
  EXPECT_EQ(childSummary(json(R"({"a": 1})")), "{ [{a: 1}...]}");
}

TEST(JsonTree, SearchesKeysAndTextValuesAndRevealsTheMatch) {
  const Json root = json(R"({"outbounds": [{"type": "vless", "tag": "a1", "port": 1}], "x": ["a"]})");
  const JsonMatches found = findMatchingKeys(root, "A");
  const JsonPath tag{{"config"}, {"outbounds"}, {{}, 0}, {"tag"}};
  EXPECT_EQ(found.paths, QList<JsonPath>{tag});
  EXPECT_EQ(found.keys, QSet<QString>{"tag"});

  QSet<QString> expanded{pathKey(kRootPath)};
  EXPECT_TRUE(expandParents(expanded, tag));
  EXPECT_EQ(expanded, (QSet<QString>{"[config]", "[config, outbounds]", "[config, outbounds, 0]"}));
  EXPECT_EQ(rowNumberOf(root, expanded, tag), 5);
  EXPECT_EQ(visibleRows(root, expanded).size(), 7);
  EXPECT_EQ(visibleRows(root, {}).size(), 1);
}

TEST(JsonTree, OffersTheMenuOfEachNode) {
  using Kind = JsonRow::Kind;
  EXPECT_TRUE(choicesOf(nodeMenu(Kind::object, "config")).isEmpty());
  EXPECT_EQ(choicesOf(nodeMenu(Kind::scalar, "config.outbounds.tag")), QStringList{"delete"});
  EXPECT_EQ(choicesOf(nodeMenu(Kind::array, "config.endpoints")), JsonTemplates::outboundNames());
  EXPECT_EQ(JsonTemplates::outboundNames().size(), 16);
  const QStringList outbound = choicesOf(nodeMenu(Kind::object, "config.outbounds"));
  EXPECT_EQ(outbound.first(), "config.outbounds___multiplex");
  EXPECT_EQ(outbound.size(), 9 + 5 + 1);
  EXPECT_EQ(outbound.last(), "delete");
}

TEST(JsonTree, EditsInPlaceKeepingOrderAndTypes) {
  Json root = json(R"({"outbounds": [{"type": "vless", "tls": {"x": 1}, "port": 443}]})");
  const JsonPath outbound{{"config"}, {"outbounds"}, {{}, 0}};
  ASSERT_TRUE(applyChoice(root, outbound, "config.outbounds___reality"));
  EXPECT_TRUE(root["outbounds"][0]["tls"].contains("reality"));
  EXPECT_FALSE(root["outbounds"][0]["tls"].contains("x"));
  EXPECT_EQ(root["outbounds"][0].begin().key(), "type");

  ASSERT_TRUE(renameKey(root, outbound + JsonPath{{"type"}}, "port"));
  // The renamed member replaces the other and goes to the end.
  EXPECT_EQ(root["outbounds"][0].size(), 2U);
  EXPECT_EQ(std::prev(root["outbounds"][0].end()).key(), "port");
  EXPECT_EQ(root["outbounds"][0]["port"], "vless");
  ASSERT_TRUE(applyChoice(root, {{"config"}, {"outbounds"}}, "vless"));
  EXPECT_EQ(root["outbounds"][1]["uuid"].get<std::string>().size(), 36U);
  ASSERT_TRUE(applyChoice(root, outbound, "num"));
  EXPECT_EQ(root["outbounds"][0][kNewKey], 0);
  ASSERT_TRUE(applyChoice(root, outbound, "delete"));
  EXPECT_EQ(root["outbounds"].size(), 1U);
  EXPECT_FALSE(setValue(root, {{"config"}, {"outbounds"}, {{}, 0}, {"server_port"}}, 1080));

  // An integer and a real are apart, though they compare equal.
  root = json(R"({"one": 1, "two": 2.0})");
  const struct {
    const char* key;
    const char* typed;
    bool changes;
  } edits[] = {{"one", "1.0", true}, {"two", "2", true}, {"one", "1.0", false}, {"two", "2", false}};
  for (const auto& [key, typed, changes] : edits) {
    const Json value = scalarFromText(typed);
    EXPECT_EQ(setValue(root, {{"config"}, {key}}, value), changes) << key << " " << typed;
    EXPECT_EQ(root[key].is_number_float(), value.is_number_float()) << key << " " << typed;
  }
}

}  // namespace
}  // namespace vesk
