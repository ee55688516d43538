// The width class of the window.
#pragma once

#include "base/container.h"
#include "base/observable.h"

namespace vesk {

enum class Breakpoints { mobile, tablet, desktop };

constexpr Breakpoints breakpointOf(double width) {
  if (width < 600) return Breakpoints::mobile;
  return width < 840 ? Breakpoints::tablet : Breakpoints::desktop;
}

class ActiveBreakpointNotifier {
public:
  // None until there is an interface.
  Observable<std::optional<Breakpoints>> value() const { return m_value; }
  Observable<bool> isMobile() const {
    return m_value.map([](const auto& value) { return value == Breakpoints::mobile; });
  }

  void update(Breakpoints value) { m_value.set(value); }

private:
  State<std::optional<Breakpoints>> m_value;
};

inline constexpr Provider<ActiveBreakpointNotifier> activeBreakpointNotifierProvider{
    "activeBreakpointNotifierProvider"};

}  // namespace vesk
