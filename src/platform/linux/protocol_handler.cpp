#include "platform/protocol_handler.h"

namespace vesk {

// A development build leaves the desktop's associations alone. Links still arrive as `Vesk LINK`.
constinit const Provider<ProtocolHandler> protocolHandlerProvider{"protocolHandlerProvider"};

}  // namespace vesk
