// Tells the system to open the links of a URL scheme with this executable, for the current user.
#pragma once

#include "base/container.h"

namespace vesk {

class ProtocolHandler {
public:
  virtual ~ProtocolHandler() = default;

  // Replaces whichever program had the scheme. Never fails.
  virtual void registerScheme(const QString& /*scheme*/) {}
};

extern const Provider<ProtocolHandler> protocolHandlerProvider;

}  // namespace vesk
