// A client's container that talks to a sandbox service of its own, over real HTTPS.
//
// Time passes only inside run() and runUntil(), and only while every open request is held by the sandbox. So
// time-outs and staggered starts cost nothing, and a slow machine never causes one.
#pragma once

#include <gtest/gtest.h>

#include "features/auth/data/auth_service.h"
#include "sandbox/service/service.h"
#include "support/test_container.h"

namespace vesk {

class TracingTransport;

class ServiceFixture : public testing::Test {
protected:
  ServiceFixture() { start(makeTestFolder()); }

  // A new client over the same data.
  void restart();

  template <class Provider>
  auto& get(const Provider& provider) {
    return client->get(provider);
  }
  PreferenceStore& preferences() { return client->preferences(); }
  AuthService& auth() { return get(authServiceProvider); }
  Session& session() { return get(sessionProvider); }

  [[nodiscard]] bool runUntil(const std::function<bool()>& condition);

  template <class T>
  T run(const Task<T>& task) {
    (void)runUntil([&] { return task.isDone(); });
    return task.result();
  }

  // Without any time passing, until every open request is one that the sandbox holds.
  [[nodiscard]] bool waitForNetwork() {
    return eventually([this] { return isWaitingForTime(); });
  }

  // Runs until the client has nothing left to do within `span`: for work that nobody can wait for.
  void runFor(Duration span);

  // Cuts the service's nodes down to `count`, and runs them. Call it before anything else.
  void startNodes(int count);

  // Stores a session of the demo account, with this device attached to it.
  void signInAsDemo();

  // From now on the path gets this answer, so many times or for good. Earlier scripts end.
  void answer(const QString& path, const sandbox::Response& response, int times = -1);

  // Starts an operation, and signs out while the answer to its request is on the way.
  template <class Start>
  auto runAcrossSignOut(const QString& path, Start start) {
    service.script({.path = path, .held = true, .times = 1});
    const auto task = start();
    EXPECT_TRUE(waitForNetwork());
    await(session().logout());
    service.release();
    return run(task);
  }

  // The sites that received requests for the path, in order.
  QStringList sitesAsked(const QString& path) const;
  // The client events of that name that the service has accepted. Each detail must keep its keys' order.
  QList<Json> events(const QString& name);

  sandbox::Service service;
  std::unique_ptr<TestContainer> client;

private:
  void start(TestFolder folder);
  bool isWaitingForTime();

  TracingTransport* m_transport = nullptr;
};

}  // namespace vesk
