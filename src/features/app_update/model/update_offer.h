// A newer release as the user is told of it, from the service's version answer or from an appcast feed.
#pragma once

#include "base/json.h"

namespace vesk {

struct UpdateOffer {
  static UpdateOffer fromVersionAnswer(const Json& answer);

  // The newest Windows release of an RSS appcast, if it is newer than the running one. It is forced when it
  // is marked critical, or when the running version is below the minimum that it names.
  static std::optional<UpdateOffer> fromAppcast(const QByteArray& feed, const QString& runningVersion);

  bool operator==(const UpdateOffer&) const = default;

  QString latestVersion;
  QString downloadUrl;  // Empty for the default one.
  QString changelog;
  bool force = false;
};

}  // namespace vesk
