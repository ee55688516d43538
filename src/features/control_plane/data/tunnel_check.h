// Whether a probe would measure the tunnel instead of the user's own network.
#pragma once

#include <QStringList>

#include "base/container.h"

namespace vesk {

class TunnelCheck {
public:
  explicit TunnelCheck(Container& container) : m_container(container) {}
  virtual ~TunnelCheck() = default;

  bool probeWouldBeTunnelled() const;

protected:
  // Of the interfaces that have an address beyond loopback and link-local. None when they cannot be listed.
  virtual std::optional<QStringList> interfaceNames() const;

private:
  Container& m_container;
};

inline constexpr Provider<TunnelCheck> tunnelCheckProvider{"tunnelCheckProvider"};

}  // namespace vesk
