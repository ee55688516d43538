// The size of the client's window, which a few rules go by instead of the width class.
#pragma once

#include <QSize>

#include "base/container.h"
#include "base/observable.h"

namespace vesk {

// None until there is an interface.
inline constexpr Provider<State<std::optional<QSize>>> windowSizeProvider{"windowSizeProvider"};

}  // namespace vesk
