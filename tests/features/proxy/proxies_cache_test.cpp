#include "features/proxy/data/proxies_cache.h"

#include <gtest/gtest.h>

#include "support/test_container.h"
#include "support/waiting.h"

namespace vesk {
namespace {

// A group sent again is not encoded again, but one that something else has replaced in the store is.
TEST(ProxiesCache, WritesTheSameGroupAgainOnceTheStoreHoldsAnother) {
  TestContainer container;
  const ProxiesCache cache(container);
  const OutboundGroup group{
      .tag = "select", .selected = "Tokyo", .items = {{.tag = "Tokyo", .urlTestDelay = 80}}};
  cache.save(group);
  cache.save(group);
  EXPECT_EQ(cache.load().value().selected, "Tokyo");

  await(container.preferences().remove("cached_outbound_group"));  // As a sign-out does.
  cache.save(group);
  const OutboundGroup loaded = cache.load().value();
  EXPECT_EQ(loaded.items.value(0).tag, "Tokyo");
  EXPECT_EQ(loaded.items.value(0).urlTestDelay, 0);
}

}  // namespace
}  // namespace vesk
