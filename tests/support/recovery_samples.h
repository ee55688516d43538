// Valid recovery nodes and configurations, for tests to use or to spoil.
#pragma once

#include "base/json.h"

namespace vesk {

inline const QString kWebSocketNode =
    "vless://00000000-0000-4000-8000-000000000000@127.0.0.1:443?encryption=none&security=tls&type=ws"
    "&sni=edge.example&host=edge.example&path=%2Fa-long-enough-path";
inline const QString kRealityNode =
    "vless://00000000-0000-4000-8000-000000000000@[::1]:443?encryption=none&security=reality&type=tcp"
    "&sni=site.example&fp=chrome&pbk=BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBA&sid=01ab&flow=xtls-rprx-"
    "vision";

inline Json recoveryConfig(const QString& origin, const QStringList& nodes = {kWebSocketNode, kRealityNode}) {
  return {{"v", 2}, {"enabled", true}, {"origins", QStringList{origin}}, {"nodes", nodes}};
}

}  // namespace vesk
