#include "features/control_plane/data/tunnel_check.h"

#include <QNetworkInterface>

#include "kestrincore/options/config_options.h"

namespace vesk {
namespace {

bool isTunnelName(const QString& name) {
  const QString lower = name.toLower();
  return lower.startsWith("tun") || lower.startsWith("utun") || lower.startsWith("ppp") ||
         lower.contains("wg");
}

bool isRoutable(const QNetworkAddressEntry& entry) {
  return !entry.ip().isLoopback() && !entry.ip().isLinkLocal();
}

}  // namespace

bool TunnelCheck::probeWouldBeTunnelled() const {
  if (m_container.get(ConfigOptions::serviceMode).get() != ServiceMode::tun) return false;
  const auto names = interfaceNames();
  return !names || std::ranges::any_of(*names, isTunnelName);
}

std::optional<QStringList> TunnelCheck::interfaceNames() const {
  // There is always the loopback interface, so an empty list is Qt's way to fail.
  const QList<QNetworkInterface> adapters = QNetworkInterface::allInterfaces();
  if (adapters.isEmpty()) return std::nullopt;
  QStringList names;
  for (const QNetworkInterface& adapter : adapters) {
    if (std::ranges::any_of(adapter.addressEntries(), isRoutable)) names.append(adapter.humanReadableName());
  }
  return names;
}

}  // namespace vesk
