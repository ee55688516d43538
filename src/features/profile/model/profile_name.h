// What a profile is called.
#pragma once

#include "features/profile/model/profile_entity.h"

namespace vesk {

inline constexpr const char* kDefaultProfileName = "Vesk";

// A name that gives away the service's domain is not shown, unless the user chose it.
bool revealsServiceDomain(const QString& name, const std::optional<UserOverride>& userOverride,
                          const QString& serviceDomain);

// The user's name for it, else the subscription's, else one from its address or its content.
// Throws a FormatError for a title in broken Base64.
QString deriveProfileName(const ProfileEntity& profile, const QString& content, const QString& serviceDomain);

// The name of the first share link, or else of its protocol.
QString protocol(const QString& content);

}  // namespace vesk
