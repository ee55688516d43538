// The nodes that stand in for the account's subscription while the service cannot be reached.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

inline constexpr const char* kBootstrapImportedKey = "bootstrap_imported";

struct FallbackNodes {
  // Those of the signed document, which gets a moment to arrive, then the built-in ones.
  static Task<FallbackNodes> collect(Container& container);

  QString subscriptionUrl() const;  // A "data:" address that carries the links.

  QStringList links;
};

// Marks the stored fallback profile as imported, and makes it the active one unless another is. Gives its id
// then.
Task<std::optional<QString>> adoptFallbackProfile(Container& container, QString url);

}  // namespace vesk
