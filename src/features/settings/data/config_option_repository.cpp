/*
 * Lays a profile's JSON override over the current options and turns the result back into a typed
 * record.
 */
#include "features/settings/data/config_option_repository.h"

namespace vesk {

Json applyProfileOverride(Json options, const std::optional<QString>& profileOverride) {
  if (!profileOverride || !profileOverride->contains('{')) return options;
  const Json changes = parseJson(profileOverride->toUtf8());
  if (!changes.is_object()) throw FormatError("A profile's override must be a JSON object");

  const auto merge = [](const auto& self, Json& base, const Json& over) -> void {
    for (const auto& [key, value] : over.items()) {
      // A missing key is created here as null and so takes the override's value whole. With
      // {"a":{"x":1,"y":2}} and {"a":{"y":3}}, x stays 1 and y becomes 3.
      Json& member = base[key];
      if (member.is_object() && value.is_object()) {
        self(self, member, value);
      } else {
        member = value;
      }
    }
  };
  merge(merge, options, changes);
  return options;
}

Result<SingboxConfigOption, ConfigOptionFailure> ConfigOptionRepository::fullOptionsOverrided(
    const std::optional<QString>& profileOverride) const {
  // Exceptions from parsing, merging or conversion end up as a ConfigOptionFailure.
  return attempt([&] {
           return SingboxConfigOption::fromJson(
               applyProfileOverride(m_options.get().toJson(), profileOverride));
         })
      .map_error(ConfigOptionFailure::unexpected);
}

}  // namespace vesk
