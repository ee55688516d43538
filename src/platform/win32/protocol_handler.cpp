#include "platform/protocol_handler.h"

#include "platform/this_program.h"
#include "platform/win32/user_registry.h"

namespace vesk {
namespace {

class WindowsProtocolHandler : public ProtocolHandler {
public:
  void registerScheme(const QString& scheme) override {
    const QString key = R"(SOFTWARE\Classes\)" + scheme;
    user_registry::setText(key, "", "URL:" + scheme.left(1).toUpper() + scheme.mid(1));
    user_registry::setText(key, "URL Protocol", "");
    user_registry::setText(key + R"(\shell\open\command)", "", quotedProgramPath() + R"( "%1")");
  }
};

}  // namespace

constinit const Provider<ProtocolHandler> protocolHandlerProvider{
    "protocolHandlerProvider", implementedBy<ProtocolHandler, WindowsProtocolHandler>};

}  // namespace vesk
