#include "features/healing/data/system_proxy_hygiene.h"

#include <QRegularExpression>

#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"SystemProxyHygiene"};

}  // namespace

std::optional<ResidualProxy> SystemProxyHygiene::detect() const {
  const WinProxyState state = m_settings.read();
  ResidualProxy found{.localProxy = localEntry(state)};
  if (const QString pac = state.autoConfigUrl.value_or("").trimmed(); !pac.isEmpty()) found.pacUrl = pac;
  return found.pacUrl || found.localProxy ? std::optional(found) : std::nullopt;
}

std::optional<WinProxyState> SystemProxyHygiene::clean() {
  const WinProxyState before = m_settings.read();
  const WinProxyState cleaned =
      localEntry(before) ? WinProxyState{.proxyEnable = 0} : WinProxyState{.proxyServer = before.proxyServer};
  if (!write(cleaned)) {
    loggy.warning("proxy hygiene clean failed");
    return std::nullopt;
  }
  loggy.info("windows: cleared residual proxy (ownsSysProxy=", m_ownPort.has_value(), ")");
  return before;
}

void SystemProxyHygiene::restore(const WinProxyState& backup) {
  write(backup) ? loggy.info("windows: restored previous proxy settings")
                : loggy.warning("proxy hygiene restore failed");
}

void SystemProxyHygiene::clearLoopbackProxy() {
  static const QRegularExpression loopback(R"(^(127\.0\.0\.1|localhost|\[::1\]|http=127\.0\.0\.1))");
  const WinProxyState state = m_settings.read();
  if (state.proxyEnable != 1U || !state.proxyServer.value_or("").contains(loopback)) return;
  write({.proxyEnable = 0, .autoConfigUrl = state.autoConfigUrl});
}

std::optional<QString> SystemProxyHygiene::localEntry(const WinProxyState& state) const {
  if (state.proxyEnable != 1U) return std::nullopt;
  for (const QString& part : state.proxyServer.value_or("").split(';')) {
    const QString entry =
        part.mid(part.indexOf('=') + 1).trimmed();  // Perhaps behind a protocol: "http=host:port".
    if (!entry.startsWith("127.0.0.1") && !entry.startsWith("localhost") && !entry.startsWith("[::1]"))
      continue;
    const bool isOurs = m_ownPort && parseInteger(entry.section(':', -1)) == m_ownPort;
    return isOurs ? std::nullopt : std::optional(entry);
  }
  return std::nullopt;
}

bool SystemProxyHygiene::write(const WinProxyState& state) {
  const bool written = m_settings.write(state);
  if (!m_settings.announceChange())
    loggy.warning("InternetSetOption refresh failed (change may need a browser restart)");
  return written;
}

}  // namespace vesk
