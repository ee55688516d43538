// The running application: name, version, release channel and system.
#pragma once

#include "core/model/environment.h"

namespace vesk {

enum class Release { general, googlePlay };

constexpr auto enumNames(Release) {
  return std::array{"general", "googlePlay"};
}

// The channel that a build's release name stands for.
Release readRelease(const QString& releaseName);

struct AppInfoEntity {
  QString userAgent() const;
  QString presentVersion() const;
  QString format() const;

  bool operator==(const AppInfoEntity&) const = default;

  QString name;
  QString version;
  QString buildNumber;
  Release release = Release::general;
  QString operatingSystem;
  QString operatingSystemVersion;
  Environment environment = Environment::prod;
};

extern const Provider<AppInfoEntity> appInfoProvider;

}  // namespace vesk
