#include "features/nodes/data/node_catalogue.h"

#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using namespace sandbox;

const QString kStatus = "/api/nodes/status";

struct NodeCatalogueTest : ServiceFixture {
  QList<Json> nodes() { return run(get(nodeCatalogueProvider).getPlatformNodes()); }
};

TEST_F(NodeCatalogueTest, AStoredListServesWhileItIsYoungOrTheServiceIsDown) {
  preferences().setString("vesk_platform_nodes_status_v1", R"([{"name":"old"}])");
  EXPECT_EQ(nodes().size(), 1);
  client->clock.advance(179s);
  EXPECT_EQ(nodes().size(), 1);
  client->clock.advance(1s);
  EXPECT_EQ(nodes().size(), Fleet::kAll);

  // The new client's clock is behind the time of the stored list.
  restart();
  answer(kStatus, detailResponse(500, "Down"));
  EXPECT_EQ(nodes().size(), Fleet::kAll);
  EXPECT_EQ(service.journal(kStatus).size(), 2);
}

TEST_F(NodeCatalogueTest, WithoutNodesTheShowcaseStandsIn) {
  service.setFault(kBuiltInOrigins, Fault::serverError);
  EXPECT_EQ(nodes().size(), 14);
  preferences().setString(kCachedTierKey, "svip");
  EXPECT_EQ(nodes().first()["locked"], false);

  preferences().remove(kCachedTierKey);
  preferences().setString("vesk_showcase_cache",
                          R"([{"name":"A","cc":"JP"},{"name":"B","cc":"jp"},{"cc":"us"}])");
  const Json entry{{"name", "A"}, {"cc", "jp"}, {"tag", "专属"}, {"tier", "paid"}, {"locked", true}};
  EXPECT_EQ(nodes(), QList<Json>(1, entry));

  service.setFault(kBuiltInOrigins, Fault::none);
  answer(kStatus, jsonResponse({{"nodes", Json::array()}}));
  EXPECT_EQ(nodes().size(), 12);
}

}  // namespace
}  // namespace vesk
