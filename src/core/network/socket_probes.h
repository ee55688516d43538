// Asks whether something listens, without sending it any data.
#pragma once

#include "base/clock.h"

namespace vesk {

// Whether a direct TCP connection comes about within the limit.
Task<bool> acceptsConnection(Clock& clock, QString host, int port, Duration limit);

// Whether a TLS handshake for the server name then completes within the same limit again. The certificate is
// not looked at: the question is whether the network lets the name through.
Task<bool> completesHandshake(Clock& clock, QString host, int port, QString serverName, Duration limit);

}  // namespace vesk
