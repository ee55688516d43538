// The plans on sale, each as the service describes it.
#pragma once

#include "base/memory_copy.h"
#include "features/auth/data/auth_service.h"

namespace vesk {

class Plans : public Owner {
public:
  // The service does not count a prefetch as a visit of the shop.
  enum class Purpose { show, prefetch };

  explicit Plans(Container& container);

  // Never throws: without the service it gives the last known list, or a built-in one.
  Task<QList<Json>> getPlans(Refresh refresh = Refresh::ifStale, Purpose purpose = Purpose::show);

private:
  AuthService& m_auth;
  PreferenceStore& m_store;
  const Clock& m_clock;
  MemoryCopy<QList<Json>> m_memory{m_clock, 10min};
};

inline constexpr Provider<Plans> plansProvider{"plansProvider"};

}  // namespace vesk
