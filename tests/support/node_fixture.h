// A client with a profile of the sandbox core's nodes, ready to connect.
#pragma once

#include <gtest/gtest.h>

#include "features/connection/notifier/connection_notifier.h"
#include "features/profile/data/profile_repository.h"
#include "features/proxy/data/manual_node_pick_store.h"
#include "features/proxy/notifier/active_proxy_notifier.h"
#include "support/sandbox_core.h"

namespace vesk {

struct NodeFixture : testing::Test {
  // Call it once the nodes have been added.
  void importNodes(const QByteArray& moreLinks = {}) {
    // Set before the import and before any connection, so that traffic goes through the core's
    // proxy port, which exitsAt() uses.
    await(app.get(ConfigOptions::serviceMode).update(ServiceMode::proxy));
    auto& profiles = app.get(profileRepositoryProvider);
    ASSERT_TRUE(profiles.init() && await(profiles.addLocal(app.core.subscription() + '\n' + moreLinks)));
    // The result is not needed. The call brings the notifier into being, and letRun() then gives
    // started work a chance to go on.
    app.get(activeProxyNotifierProvider);
    app.clock.letRun();
  }

  void toggleConnection() {
    using Kind = ConnectionStatus::Kind;
    auto& connection = app.get(connectionNotifierProvider);
    // Decided before the toggle, since the answer would be the opposite afterwards: a running
    // service should end up disconnected, a stopped one connected.
    const Kind wanted = await(connection.serviceRunning()) ? Kind::disconnected : Kind::connected;
    await(connection.toggleConnection());
    ASSERT_TRUE(eventually([&] { return connection.is(wanted); }));
  }

  // Asks the witness through the proxy which address the request came from, and repeats this until
  // it matches, as a change of node takes a while to show.
  bool exitsAt(const QString& address) {
    return eventually(
        [&] { return getThroughProxy(app.core.ports.mixed, app.core.witness.url()) == address; });
  }

  ManualNodePickStore& picks() { return app.get(manualNodePickStoreProvider); }

  CoreContainer app;
};

}  // namespace vesk
