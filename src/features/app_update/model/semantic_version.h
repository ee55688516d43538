// The order of release versions.
#pragma once

#include <QStringList>
#include <compare>

#include "base/json.h"

namespace vesk {

class SemanticVersion {
public:
  // "1.7", "1.6.47-beta.2+build". None for anything else, surrounding blanks and a leading "v" included.
  static std::optional<SemanticVersion> parse(const QString& text);

  std::weak_ordering operator<=>(const SemanticVersion& other) const;

private:
  std::array<qint64, 3> m_core{};
  QStringList m_preRelease;
};

// Whether the service's version answer names a newer release than the running one. Build numbers decide
// between equal versions, and alone when a version cannot be read.
bool isServerUpdateNewer(const QString& runningBuild, const QString& runningVersion, const Json& answer);

}  // namespace vesk
