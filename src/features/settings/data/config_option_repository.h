// The option record as a profile wants it.
#pragma once

#include "kestrincore/options/config_option_failure.h"
#include "kestrincore/options/config_options.h"

namespace vesk {

// Merges a profile's override, a JSON object, into the options: objects member by member, anything else
// whole. A text without "{" changes nothing; one that has it and is no object throws a FormatError.
Json applyProfileOverride(Json options, const std::optional<QString>& profileOverride);

class ConfigOptionRepository {
public:
  explicit ConfigOptionRepository(Container& container)
      : m_options(container.get(ConfigOptions::singboxConfigOptions)) {}

  // Inside a watch() or an Observable it follows the options.
  Result<SingboxConfigOption, ConfigOptionFailure> fullOptionsOverrided(
      const std::optional<QString>& profileOverride) const;

private:
  Observable<SingboxConfigOption> m_options;
};

inline constexpr Provider<ConfigOptionRepository> configOptionRepositoryProvider{
    "configOptionRepositoryProvider"};

}  // namespace vesk
