// What the shell does to Windows itself.

#include <windows.h>

#include "platform/launch_at_login.h"
#include "platform/win32/user_registry.h"
#include "support/probe_fixture.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

using ShellJourney = ProbeFixture;

constexpr char kRunKey[] = R"(Software\Microsoft\Windows\CurrentVersion\Run)";

TEST_F(ShellJourney, AStartRegistersTheSchemesAndASecondStartsLinkReachesTheRouter) {
  const QStringList schemes{"kestrin", "v2ray", "v2rayn", "v2rayng", "clash", "clashmeta", "sing-box"};
  const QString classes = R"(SOFTWARE\Classes\)";
  for (const QString& scheme : schemes)
    user_registry::setText(classes + scheme + R"(\shell\open\command)", "", "another program");
  user_registry::remove(kRunKey, "Vesk");

  launchClient();
  ASSERT_TRUE(notes("client started"));
  const QString program = '"' + QDir::toNativeSeparators(built(VESK_PROBE_PROGRAM)) + '"';
  for (const QString& scheme : schemes) {
    EXPECT_EQ(user_registry::text(classes + scheme, "URL Protocol"), "") << scheme;
    EXPECT_EQ(user_registry::text(classes + scheme + R"(\shell\open\command)", ""), program + R"( "%1")");
  }
  EXPECT_EQ(user_registry::text(classes + "sing-box", ""), "URL:Sing-box");
  EXPECT_EQ(user_registry::text(kRunKey, "Vesk"), program);
  user_registry::remove(kRunKey, "Vesk");

  const QString link = "v2ray://import?url=https://a.example/sub&name=One";
  ASSERT_EQ(startAgain({link}), 0);
  EXPECT_TRUE(notes("sheet " + link));
}

TEST_F(ShellJourney, TheCloseButtonHidesTheWindowAndTheTrayBringsItBack) {
  launchClient();
  ASSERT_TRUE(notes("client started"));
  m_desktop.pressClose();
  ASSERT_TRUE(eventually([&] { return !m_desktop.windowVisible(); }));
  PostMessageW(FindWindowW(L"VeskTray", nullptr), WM_APP + 1, 0, WM_LBUTTONDOWN);  // As the taskbar does.
  EXPECT_TRUE(eventually([&] { return m_desktop.windowVisible(); }));
}

TEST(LaunchAtLogin, FollowsTheSwitchInTaskManager) {
  TestContainer container;
  LaunchAtLogin& system = container.get(launchAtLoginProvider);
  const LoginEntry entry{"VeskTest", R"("C:\Program Files\Vesk.exe")"};
  system.setEnabled(entry, true);
  EXPECT_TRUE(system.isEnabled(entry));
  user_registry::setText(R"(Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run)",
                         entry.appName, "\x03");
  EXPECT_FALSE(system.isEnabled(entry));
  system.setEnabled(entry, true);
  EXPECT_TRUE(system.isEnabled(entry));
  system.setEnabled(entry, false);
  EXPECT_FALSE(user_registry::text(kRunKey, entry.appName));
}

TEST(WholeClient, SignsInAndConnects) {
  const WholeClient app;
  ASSERT_TRUE(app.connect());
  EXPECT_TRUE(app.user().sees("demo@vesk.example"));
}

}  // namespace
}  // namespace vesk
