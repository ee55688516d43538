// Learns new origins from signed documents: from the API, else from static mirrors, else from DNS TXT
// records.
#pragma once

#include "base/clock.h"
#include "base/json.h"
#include "base/single_flight.h"

namespace vesk {

struct Deployment;
class Failover;

class EndpointDiscovery : public Owner {
public:
  explicit EndpointDiscovery(Container& container);

  // Starts a refresh or joins the running one. Never fails.
  Task<void> refreshEndpoints();
  // Waits at most 5 s for a refresh, unless the last one succeeded.
  Task<void> awaitEndpointsRefresh();
  bool endpointsFresh() const { return m_fresh; }

  // One try of each channel, beside any running refresh. A channel succeeds when its document verifies and
  // some origin then answers.
  Task<bool> tryChannels();

  // The resolvers of the last document, then the built-in ones.
  QStringList dynamicDohUrls() const;

private:
  Task<void> runRefresh();
  Task<bool> tryApi();
  Task<bool> tryMirrors();
  Task<bool> tryResolvers();
  Task<bool> acceptReachableConfig(std::optional<Json> payload);

  Container& m_container;
  const Deployment& m_deployment;
  Failover& m_failover;
  SingleFlight<void> m_refresh{this};
  bool m_fresh = false;
};

inline constexpr Provider<EndpointDiscovery> endpointDiscoveryProvider{"endpointDiscoveryProvider"};

}  // namespace vesk
