// The check for a new version that the user asks for.
#pragma once

#include "base/observable.h"
#include "features/app_update/model/app_update_state.h"

namespace vesk {

class AppUpdateNotifier : public Owner {
public:
  explicit AppUpdateNotifier(Container& container) : m_container(container) {}

  Observable<AppUpdateState> state() const { return m_state; }

  // Gives the state that it ends in.
  Task<AppUpdateState> check();

private:
  Task<AppUpdateState> find();

  Container& m_container;
  State<AppUpdateState> m_state;
};

inline constexpr Provider<AppUpdateNotifier> appUpdateNotifierProvider{"appUpdateNotifierProvider"};

}  // namespace vesk
