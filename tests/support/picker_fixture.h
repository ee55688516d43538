// A VIP user with a cached catalogue, four of whose nodes the sandbox core runs.
#pragma once

#include "features/nodes/notifier/node_choice.h"
#include "support/node_fixture.h"

namespace vesk {

struct PickerFixture : NodeFixture {
  void SetUp() override {
    app.preferences().setString("vesk_cached_tier", "vip");
    app.preferences().setString("vesk_platform_nodes_status_v1", R"([
        {"id": 1, "name": "日本东京 n1", "cc": "jp", "tier": "vip"},
        {"id": 2, "name": "日本大阪 n2", "cc": "jp", "tier": "vip", "rate": 1.5},
        {"id": 3, "name": "德国 免费 n3", "cc": "de", "tier": "free"},
        {"id": 4, "name": "美国 家宽 n4", "cc": "us", "tier": "svip"}])");
    importNodes();
    app.get(nodeChoiceProvider);
    ASSERT_TRUE(eventually([&] { return !node("日本东京 n1").tags.isEmpty() && selects("日本东京 n1"); }));
  }

  NodeChoice& choice() { return app.get(nodeChoiceProvider); }
  NodeLatencies& latencies() { return app.get(nodeLatenciesProvider); }
  PlatformNode node(const QString& name) {
    return app.get(nodeDirectoryProvider).named(name).value_or(PlatformNode());
  }
  bool selects(const QString& name) {
    return eventually(
        [&] { return choice().selectedPlatformNodeNotifier().get().value_or(PlatformNode()).name == name; });
  }

  sandbox::SocksNode& berlin = app.core.addNode("🇩🇪 德国 免费 n3");
  sandbox::SocksNode& tokyo = app.core.addNode("🇯🇵 日本东京 n1|电信§nid=1");
  sandbox::SocksNode& osaka = app.core.addNode("🇯🇵 日本大阪 n2§nid=2");
  sandbox::SocksNode& dallas = app.core.addNode("🇺🇸 美国 家宽 n4");
};

}  // namespace vesk
