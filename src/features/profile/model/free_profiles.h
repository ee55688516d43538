// The free subscriptions that the add-profile sheet offers: the document, which entries fit a region, and
// what an add of one asks for.
#pragma once

#include "core/model/region.h"
#include "features/profile/model/profile_entity.h"

namespace vesk {

struct StringByLocale {
  QString en;
  QString fa;

  const QString& in(bool persian) const { return persian ? fa : en; }
  bool operator==(const StringByLocale&) const = default;
};

struct FreeProfile {
  QStringList region;  // Names of regions; empty for every one.
  StringByLocale title;
  QString sublink;
  QStringList tagsEn;
  QStringList tagsFa;
  StringByLocale consent;  // Markdown.
  std::optional<QStringList> neededFeatures;

  bool fits(Region current) const { return region.isEmpty() || region.contains(toText(current)); }
  bool needs(const QString& feature) const { return neededFeatures && neededFeatures->contains(feature); }
  UserOverride userOverride(bool persian) const;  // Refreshed every 12 hours.
  bool operator==(const FreeProfile&) const = default;
};

// Strict: a missing member or one of another type fails the whole document with a FormatError.
QList<FreeProfile> parseFreeProfiles(const QByteArray& document);

}  // namespace vesk
