#include <gtest/gtest.h>

#include <QSettings>

#include "features/healing/data/system_proxy_hygiene.h"
#include "support/waiting.h"

namespace vesk {
namespace {

TEST(HealingJourney, ALeftoverProxyIsFoundCleanedAndRestored) {
  QSettings registry(R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Internet Settings)",
                     QSettings::NativeFormat);
  const auto values = [&] {
    return QVariantList{registry.value("ProxyEnable"), registry.value("ProxyServer"),
                        registry.value("AutoConfigURL")};
  };
  registry.setValue("ProxyEnable", 1);
  registry.setValue("ProxyServer", "127.0.0.1:7890");
  registry.setValue("AutoConfigURL", "http://127.0.0.1:7891/pac");
  const QVariantList leftover = values();
  Container container;
  SystemProxyHygiene hygiene(container.get(systemProxySettingsProvider), 12334);

  EXPECT_EQ(hygiene.detect(), (ResidualProxy{"http://127.0.0.1:7891/pac", "127.0.0.1:7890"}));
  const auto backup = hygiene.clean();
  EXPECT_EQ(values(), (QVariantList{0, {}, {}}));
  hygiene.restore(backup.value());
  EXPECT_EQ(values(), leftover);

  EXPECT_TRUE(hygiene.clean());  // The other tests share this registry.
}

}  // namespace
}  // namespace vesk
