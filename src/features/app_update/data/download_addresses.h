// Where releases are published. The first of the deployment's installer mirrors is the main download host.
#pragma once

#include <QStringList>

#include "base/container.h"

namespace vesk {

QString mainDownloadUrl(Container& container, const QString& path);

inline QString defaultPlatformUpdateUrl(Container& container) {
  return mainDownloadUrl(container, "/vesk-latest.exe");
}

// The given address, then the mirrors: those of them that are web addresses of an executable.
QStringList buildCandidateUrls(Container& container, const QString& url);

}  // namespace vesk
