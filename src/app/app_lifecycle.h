// What the client does every ten minutes, and each time the user comes back to its window.
#pragma once

#include "base/timer.h"

namespace vesk {

enum class AppLifecycleState { resumed, inactive, hidden };
constexpr auto enumNames(AppLifecycleState) {
  return std::array{"resumed", "inactive", "hidden"};
}

class AppLifecycle : public Owner {
public:
  explicit AppLifecycle(Container& container);

private:
  void enter(AppLifecycleState state);
  void onResume();

  Container& m_container;
  Timer m_refreshTimer;
};

inline constexpr Provider<AppLifecycle> appLifecycleProvider{"appLifecycleProvider"};

}  // namespace vesk
