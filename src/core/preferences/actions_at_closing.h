// What closing the window does.
#pragma once

#include "base/enum_names.h"

namespace vesk {

class Translations;

enum class ActionsAtClosing { ask, hide, exit };

constexpr auto enumNames(ActionsAtClosing) {
  return std::array{"ask", "hide", "exit"};
}

QString present(ActionsAtClosing action, const Translations& t);

}  // namespace vesk
