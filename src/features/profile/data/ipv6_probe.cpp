/*
 * Finds out whether IPv6 connections work and gives the answer as a header value. The machine's
 * global addresses are gathered first; the connection test runs only if there are some and the
 * last result does not cover them.
 */
#include "features/profile/data/ipv6_probe.h"

#include <QNetworkInterface>

#include "core/deployment/deployment.h"
#include "core/network/socket_probes.h"

namespace vesk {

bool isGlobalUnicastIpv6(const QHostAddress& address) {
  if (address.protocol() != QAbstractSocket::IPv6Protocol) return false;
  // Leaves out the unspecified and loopback addresses, mapped IPv4, and the unique local,
  // link-local and multicast ranges.
  return std::ranges::none_of(
      std::array{"::/127", "::ffff:0:0/96", "fc00::/7", "fe80::/10", "ff00::/8"},
      [&](const char* subnet) { return address.isInSubnet(QHostAddress::parseSubnet(subnet)); });
}

bool isTunnelInterfaceName(const QString& name) {
  // The anchor binds just the first group: "utun3" and "wg0" match at the start, "tailscale"
  // matches anywhere.
  static const QRegularExpression tunnel("^(u?tun|ppp|ipsec|wg)|tailscale");
  return name.toLower().contains(tunnel);
}

Ipv6Probe::Ipv6Probe(Container& container)
    : m_clock(container.get(clockProvider)),
      m_targets(container.get(deploymentProvider).ipv6ProbeAddresses) {}

Task<QString> Ipv6Probe::headerValue() {
  return m_computation.run([this] { return compute(); });
}

Task<QString> Ipv6Probe::compute() {
  const QStringList addresses = globalAddresses();
  if (addresses.isEmpty()) co_return "0";
  // Failures are kept as well as successes. After a test at 12:00, a call at 12:09 with the same
  // addresses reuses the result, and one at 12:10 connects again.
  if (!m_last || m_last->addresses != addresses || m_clock.now() - m_last->time >= 600s) {
    const bool works = co_await connectAny();
    m_last = {addresses, works, m_clock.now()};
  }
  co_return m_last->works ? "1" : "0";
}

QStringList Ipv6Probe::globalAddresses() const {
  QStringList addresses;
  for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
    if (isTunnelInterfaceName(network.humanReadableName())) continue;
    for (const QNetworkAddressEntry& entry : network.addressEntries()) {
      if (isGlobalUnicastIpv6(entry.ip())) addresses.append(entry.ip().toString());
    }
  }
  // Sorted, so that a different order of interfaces does not look like a changed network.
  addresses.sort();
  addresses.removeDuplicates();
  return addresses;
}

Task<bool> Ipv6Probe::connectAny() {
  const Owner waiting;
  const Completer<bool> outcome;
  qsizetype open = m_targets.size();
  for (const QString& target : m_targets) {
    // The first success decides at once, while a failure decides only as the last one: with two
    // targets, the first failure leaves open at 1, the second brings it to 0 and gives false.
    acceptsConnection(m_clock, target, 443, 1200ms).whenDone(waiting, [&](const Task<bool>& connected) {
      if (connected.result() || --open == 0) outcome.complete(connected.result());
    });
  }
  // With no targets nothing would complete the outcome, and the wait would run to its limit.
  if (open == 0) co_return false;
  co_return (co_await settled(m_clock.withTimeout(outcome.task(), 1450ms))).value_or(false);
}

}  // namespace vesk
