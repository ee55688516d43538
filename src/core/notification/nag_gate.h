// Lets at most one optional reminder through per run, so that a start is not a row of dialogs.
#pragma once

#include "base/container.h"

namespace vesk {

enum class NagKind { optional, essential };

class NagGate {
public:
  // Whether the reminder may be shown now. The first to ask holds the slot, and may ask again.
  bool claim(const QString& identifier, NagKind kind = NagKind::optional) {
    if (!m_holder) m_holder = identifier;
    return kind == NagKind::essential || m_holder == identifier;
  }

private:
  std::optional<QString> m_holder;
};

inline constexpr Provider<NagGate> nagGateProvider{"nagGateProvider"};

}  // namespace vesk
