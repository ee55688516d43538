// The selected tab of the mobile layout, which pages switch as well as the bottom bar.
#pragma once

#include "base/container.h"
#include "base/observable.h"

namespace vesk {

inline constexpr int kHomeTab = 0;
inline constexpr int kNodesTab = 1;
inline constexpr int kPlansTab = 2;
inline constexpr int kAccountTab = 3;

inline constexpr Provider<State<int>> mobileTabIndexNotifier{"mobileTabIndexNotifier"};

}  // namespace vesk
