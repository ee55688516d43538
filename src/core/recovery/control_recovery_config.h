// The recovery nodes through which the client may reach the service, and the origin that answers behind them.
// Anything that does not have exactly the expected shape is refused as a whole.
#pragma once

#include <QStringList>

#include "base/json.h"

namespace vesk {

struct ControlRecoveryConfig {
  // Both throw a FormatError.
  static ControlRecoveryConfig parse(const Json& json, int version = 1);
  // The seed is the deployment's configuration, which holds until a signed document has been accepted.
  static ControlRecoveryConfig parseSeed(const QString& seed);
  static std::optional<ControlRecoveryConfig> tryParseSeed(const QString& seed);

  Json toJson() const;
  bool operator==(const ControlRecoveryConfig&) const = default;

  int version = 1;
  bool enabled = false;
  QStringList origins;
  QStringList nodes;
};

}  // namespace vesk
