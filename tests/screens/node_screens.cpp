/*
 * Captures the node and proxy pages with nodes that have been speed tested. TestedNodes borrows
 * the set-up of PickerFixture as a plain local object and draws single views in a KitWindow, while
 * nodesInShell uses a WholeClient to show the tab inside the shell.
 */
#include "features/nodes/notifier/node_actions.h"
#include "features/nodes/widget/frequent_nodes_strip.h"
#include "features/nodes/widget/node_region_map_card.h"
#include "features/nodes/widget/nodes_tab_page.h"
#include "features/proxy/widget/delay_indicator.h"
#include "features/proxy/widget/ip_badges.h"
#include "features/proxy/widget/proxies_overview_page.h"
#include "support/kit_window.h"
#include "support/picker_fixture.h"
#include "support/screenshots.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

// Connected, with one node down and all of them tested.
struct TestedNodes : PickerFixture {
  // The order matters: the hooks are in place before the set-up, and osaka is killed before the
  // speed test, so that the test finds it down. SetUp is called by hand because GoogleTest calls
  // it only on the fixtures it runs itself.
  TestedNodes() {
    app.get(nodePickerHooksProvider) = {.showNodesPage = [] {},
                                        .showPlansSheet = [](auto, auto) { return readyTask(); }};
    SetUp();
    osaka.kill();
    toggleConnection();
    await(latencies().speedTest());
  }

  // GoogleTest leaves this pure virtual, so without an override the struct could not be created as
  // a local variable.
  void TestBody() override {}
  // The temporary window lives until the end of the whole statement, so its root stays valid
  // during the capture.
  void capture(const QString& name, View view) { captureScreen(name, *KitWindow(view).root); }
};

TEST(Screens, nodesPage) {
  TestedNodes nodes;
  nodes.capture("nodes-page", nodesTabPage({nodes.app}));
}

TEST(Screens, nodesInShell) {
  const WholeClient app({.nodes = 12});
  // The connection is tried only once there is a profile, as && stops at the first false.
  ASSERT_TRUE(app.hasProfile() && app.connect());
  app.user().press("tab:nodes");
  await(app.get(nodeLatenciesProvider).speedTest());
  app.capture("nodes-in-shell");
}

TEST(Screens, nodesOnHome) {
  TestedNodes nodes;
  const View badges =
      row(ipCountryFlag("ir", 40, "Cloudflare, Inc."), ipCountryFlag("de", 40, "Hetzner Online"),
          ipCountryFlag("", 40, "Google LLC"), activeProxyDelayIndicator(nodes.app));
  nodes.capture(
      "nodes-on-home",
      pageBody(column(badges, nodeRegionMapCard(nodes.app, 176).maxWidth(420).alignSelf(Align::start),
                      frequentNodesStrip(nodes.app))
                   .spacing(16),
               900)
          .background(colors::background));
}

TEST(Screens, proxiesPage) {
  TestedNodes nodes;
  nodes.capture("proxies-page", proxiesOverviewPage({nodes.app, [] {}}));
}

}  // namespace
}  // namespace vesk
