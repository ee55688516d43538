#include "core/app_info/app_info.h"

#include <QSysInfo>

#include "base/text.h"
#include "version.h"

namespace vesk {

Release readRelease(const QString& releaseName) {
  return releaseName == "google-play" ? Release::googlePlay : Release::general;
}

QString AppInfoEntity::userAgent() const {
  return concat("KestrinNext/", version, " (", operatingSystem, ") like ClashMeta v2ray sing-box");
}

QString AppInfoEntity::presentVersion() const {
  return environment == Environment::prod ? version : concat(version, " ", environment);
}

QString AppInfoEntity::format() const {
  return concat(name, " v", version, " (", buildNumber, ") [", environment, "]\n", release, " release\n",
                operatingSystem, " [", operatingSystemVersion, "]");
}

constinit const Provider<AppInfoEntity> appInfoProvider{
    "appInfoProvider", [](Container& container) {
      return std::make_shared<AppInfoEntity>(AppInfoEntity{
          .name = "Vesk",
          .version = VESK_VERSION,
          .buildNumber = VESK_BUILD_NUMBER,
          .release = readRelease(VESK_RELEASE_NAME),
          .operatingSystem = "windows",  // The service knows no other desktop client.
          .operatingSystemVersion =
              concat(QSysInfo::prettyProductName(), " (", QSysInfo::kernelVersion(), ")"),
          .environment = container.get(environmentProvider),
      });
    }};

}  // namespace vesk
