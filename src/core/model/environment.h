// Whether this is a production or a development client. Whoever makes the container says which.
#pragma once

#include "base/container.h"
#include "base/enum_names.h"

namespace vesk {

enum class Environment { prod, dev };

constexpr auto enumNames(Environment) {
  return std::array{"prod", "dev"};
}

inline constexpr Provider<Environment> environmentProvider{"environmentProvider"};

}  // namespace vesk
