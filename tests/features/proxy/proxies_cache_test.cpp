#include "features/proxy/data/proxies_cache.h"

#include <gtest/gtest.h>

#include "support/test_container.h"
#include "support/waiting.h"

namespace vesk {
namespace {

struct ProxiesCacheTest : testing::Test {
  static OutboundGroup group(const QString& selected) {
    return {.tag = "select", .selected = selected, .items = {{.tag = selected, .urlTestDelay = 80}}};
  }
  // What a cache that starts now finds, once the store holds a node list.
  std::optional<OutboundGroup> stored() {
    if (!eventually([&] { return !container.preferences().get("cached_outbound_group").is_null(); }))
      return std::nullopt;
    return ProxiesCache(container).load();
  }

  TestContainer container;
  ProxiesCache& cache = container.get(proxiesCacheProvider);
};

// A group sent again is not encoded again, but one that something else has replaced in the store is.
TEST_F(ProxiesCacheTest, WritesTheSameGroupAgainOnceTheStoreHoldsAnother) {
  cache.save(group("Tokyo"));
  cache.save(group("Tokyo"));
  EXPECT_EQ(cache.load().value().selected, "Tokyo");
  EXPECT_EQ(stored().value().selected, "Tokyo");

  await(container.preferences().remove("cached_outbound_group"));  // As a sign-out does.
  cache.save(group("Tokyo"));
  const OutboundGroup loaded = stored().value();
  EXPECT_EQ(loaded.items.value(0).tag, "Tokyo");
  EXPECT_EQ(loaded.items.value(0).urlTestDelay, 0);
}

// The writes go in the background; the last group saved is the one kept, and is what the cache gives
// meanwhile.
TEST_F(ProxiesCacheTest, TheLastGroupSavedWins) {
  cache.save(group("Tokyo"));
  cache.save(group("Paris"));
  EXPECT_EQ(cache.load().value().selected, "Paris");
  EXPECT_EQ(cache.load().value().items.value(0).urlTestDelay, 0);
  EXPECT_EQ(stored().value().selected, "Paris");
  settle();
  EXPECT_EQ(ProxiesCache(container).load().value().selected, "Paris");
}

}  // namespace
}  // namespace vesk
