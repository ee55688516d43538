#include "features/connection/model/connection_status.h"

#include "base/enum_names.h"
#include "base/text.h"
#include "core/localization/translations.h"

namespace vesk {

QString ConnectionStatus::present(const Translations& t) const {
  switch (kind) {
    case Kind::connecting: return t.connection.connecting;
    case Kind::connected: return t.connection.connected;
    case Kind::disconnecting: return t.connection.disconnecting;
    default: return t.connection.tapToConnect;
  }
}

QString ConnectionStatus::format() const {
  return connectionFailure ? "CONNECTION FAILURE: " + connectionFailure->message() : toText(kind).toUpper();
}

QString toText(const ConnectionStatus& status) {
  const bool disconnected = status.kind == ConnectionStatus::Kind::disconnected;
  return concat("ConnectionStatus.", status.kind, "(",
                disconnected ? concat("connectionFailure: ", status.connectionFailure) : "", ")");
}

}  // namespace vesk
