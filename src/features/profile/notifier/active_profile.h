// The one active profile, or none, following the profile table.
#pragma once

#include "base/async_value.h"
#include "base/container.h"
#include "base/observable.h"
#include "features/profile/model/profile_entity.h"

namespace vesk {

class ProfileDao;

class ActiveProfile : public Owner {
public:
  using Value = std::optional<ProfileEntity>;

  explicit ActiveProfile(Container& container);

  Observable<AsyncValue<Value>> state() const { return m_state; }

  // None also while loading or failed.
  Observable<Value> profile() const {
    return m_state.map([](const AsyncValue<Value>& state) { return state.valueOr(std::nullopt); });
  }

  // As of every write that has finished, which state() may not show yet. Throws when the table cannot be
  // read.
  Task<Value> future();

private:
  Value toValue(const std::optional<ProfileEntry>& row) const;

  ProfileDao& m_dao;
  const QString& m_serviceDomain;
  State<AsyncValue<Value>> m_state;
};

inline constexpr Provider<ActiveProfile> activeProfileProvider{"activeProfileProvider"};

}  // namespace vesk
