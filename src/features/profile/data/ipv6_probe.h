// Whether this machine has working IPv6, so that a subscription can leave out the nodes that need it.
#pragma once

#include <QHostAddress>

#include "base/clock.h"
#include "base/single_flight.h"

namespace vesk {

bool isGlobalUnicastIpv6(const QHostAddress& address);
bool isTunnelInterfaceName(const QString& name);

class Ipv6Probe : public Owner {
public:
  explicit Ipv6Probe(Container& container);
  virtual ~Ipv6Probe() = default;

  // "1" or "0". Connects at most once in ten minutes while the machine's addresses stay the same.
  Task<QString> headerValue();

protected:
  virtual QStringList globalAddresses() const;
  virtual Task<bool> connectAny();

private:
  struct Probed {
    QStringList addresses;
    bool works;
    DateTime time;
  };

  Task<QString> compute();

  Clock& m_clock;
  QStringList m_targets;
  SingleFlight<QString> m_computation{this};
  std::optional<Probed> m_last;
};

inline constexpr Provider<Ipv6Probe> ipv6ProbeProvider{"ipv6ProbeProvider"};

}  // namespace vesk
