// The tier that the avatar shows: the cached one at once, then that of a fresh user record.
#pragma once

#include "features/account/data/user_info.h"

namespace vesk {

class AvatarTier : public Owner {
public:
  explicit AvatarTier(Container& container);

  Observable<UserTierStatus> tier() const { return m_tier; }

private:
  Task<void> refresh(Refresh freshness);

  Container& m_container;
  State<UserTierStatus> m_tier;
};

}  // namespace vesk
