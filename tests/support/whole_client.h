// The whole client inside the test's process: the real start-up and interface, against the sandbox's service
// and core, on a fake operating system. Real time passes, and `app->clock.advance()` skips ahead.
//
//   WholeClient app;                         signed in as the demo account, with three nodes
//   WholeClient app({.signedIn = false});    a first start
//   app.get(navigationProvider).go(Page::settings);
//   app.user().press("General");
//   ASSERT_TRUE(app.connect());
//   app->core.journal("Start");  app->system.tray->toolTip;  app->urls.opened;  app.service->journal();
#pragma once

#include "support/fake_system.h"
#include "support/sandbox_core.h"
#include "support/test_service.h"
#include "support/user.h"

namespace vesk {

// One run of the client, from its start to its end.
class ClientRun : public TestContainer {
public:
  ClientRun(TestFolder dataFolder, const Deployment& settings);

  FakeSystem system{*this};
  SandboxCore core;
};

struct ClientSetup {
  bool signedIn = true;
  int nodes = 3;  // A free, a VIP and an SVIP one come first; there are up to 30.
  // Runs before each start, with the preferences open: to store settings and to override providers.
  std::function<void(ClientRun&)> prepare;
  // Runs once, before the first start: to make the service misbehave from the outset.
  std::function<void(TestService&)> prepareService;
};

class WholeClient {
public:
  // Returns once the interface is up.
  explicit WholeClient(ClientSetup setup = {});

  void restart();  // Over the same data.

  ClientRun* operator->() const { return m_run.get(); }
  operator Container&() const { return *m_run; }
  auto& get(const auto& provider) const { return m_run->get(provider); }

  FakeHost& host() const { return *m_run->system.host; }
  QWidget& root() const { return *host().root; }
  const User& user() const { return *m_user; }
  void resize(int width, int height) const;

  // Both wait until it has happened.
  [[nodiscard]] bool hasProfile() const;  // The signed-in account's subscription is the active profile.
  [[nodiscard]] bool connect() const;

  // For `./dev screens`: every variant of what the window shows now.
  void capture(const QString& name) const;

  TestService service;

private:
  void start(TestFolder folder, bool signIn, std::optional<DateTime> after = std::nullopt);

  std::function<void(ClientRun&)> m_prepare;
  std::unique_ptr<ClientRun> m_run;
  std::optional<User> m_user;
};

}  // namespace vesk
