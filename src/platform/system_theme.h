// Whether the user has set the system to dark colours.
#pragma once

#include "base/container.h"
#include "base/observable.h"

namespace vesk {

class SystemTheme : public Owner {
public:
  virtual ~SystemTheme() = default;

  State<bool> isDark;
};

extern const Provider<SystemTheme> systemThemeProvider;

}  // namespace vesk
