#include <gtest/gtest.h>

#include <QSettings>

#include "support/sandbox_core.h"

namespace vesk {
namespace {

QString internetSetting(const QString& name) {
  return QSettings(R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Internet Settings)",
                   QSettings::NativeFormat)
      .value(name)
      .toString();
}

TEST(CoreJourney, TheSystemProxyIsSetWhileStarted) {
  CoreContainer app;
  app.core.addNode("Tokyo");
  ASSERT_TRUE(await(app.start()));
  EXPECT_EQ(internetSetting("ProxyEnable"), "1");
  EXPECT_EQ(internetSetting("ProxyServer"), concat("127.0.0.1:", app.core.ports.mixed));
  ASSERT_TRUE(await(app.service.stop()));
  EXPECT_EQ(internetSetting("ProxyEnable"), "0");
}

}  // namespace
}  // namespace vesk
