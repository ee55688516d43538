// Between the rows of the profile table and profiles.
#pragma once

#include "features/profile/model/profile_entity.h"

namespace vesk {

// Throws a FormatError when the row's headers or user override cannot be decoded.
ProfileEntity toEntity(const ProfileEntry& entry, const QString& serviceDomain);

ProfileEntriesCompanion toInsertEntry(const ProfileEntity& profile);

// Leaves the id, the type and the active flag alone.
ProfileEntriesCompanion toUpdateEntry(const ProfileEntity& profile);

}  // namespace vesk
