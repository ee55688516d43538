// The traffic figures for the screens: the core's while connected, else empty ones.
#pragma once

#include "base/observable.h"
#include "base/on_demand.h"
#include "kestrincore/model/core_messages.h"

namespace vesk {

class StatsNotifier : public Owner {
public:
  explicit StatsNotifier(Container& container);

  // The core is followed while any user lives, and a little longer.
  Observable<SystemInfo> use(const Lifetime& user);

private:
  void followConnection(const Lifetime& run);
  void followCore(bool running);

  Container& m_container;
  State<SystemInfo> m_stats;
  std::optional<Owner> m_subscription;
  OnDemand m_demand;
};

inline constexpr Provider<StatsNotifier> statsNotifierProvider{"statsNotifierProvider"};

}  // namespace vesk
