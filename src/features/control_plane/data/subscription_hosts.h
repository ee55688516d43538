// The endpoint policy as of now: for the subscription download, and as a file for the core.
#pragma once

#include "base/container.h"
#include "base/task.h"
#include "base/worker.h"
#include "core/network/endpoint_policy.h"

namespace vesk {

class SubscriptionHosts : public Owner {
public:
  explicit SubscriptionHosts(Container& container) : m_container(container) {}

  EndpointPolicy subscriptionPolicy() const;

  // Offers the addresses of a link one by one until `tryUrl` answers true, and tells whether it did. When all
  // of the service's own have failed, it refreshes the origins and offers those that this adds.
  Task<bool> subscriptionAttempts(QString url, std::function<Task<bool>(QString)> tryUrl);

  // Writes the core's file into the directory, now and at every sync. A failed write is only logged.
  Task<void> configureCoreEndpointPolicy(QString directory);
  Task<void> syncCoreEndpointPolicy();

private:
  Container& m_container;
  std::optional<QString> m_directory;
  Worker m_writer;
};

inline constexpr Provider<SubscriptionHosts> subscriptionHostsProvider{"subscriptionHostsProvider"};

}  // namespace vesk
