// Where the node list comes from for one profile and one state of the connection: the running core, else the
// profile's file, else the cache.
#pragma once

#include "features/proxy/data/proxies_cache.h"
#include "features/proxy/data/proxy_repository.h"

namespace vesk {

class NodeListFeed : public Owner {
public:
  using Group = std::optional<OutboundGroup>;

  struct Target {
    std::function<Group()> shown;
    std::function<void(Group)> show;
    std::function<void(ErrorPtr)> fail;
  };

  NodeListFeed(const Lifetime& owner, Container& container, Target target);

  Task<void> start(bool running);

private:
  Task<Group> loadRawProfileGroup();
  Group loadOfflineGroup() const;

  void followCore();
  void takeLive(const Group& live);
  void takeFailure(const ErrorPtr& error);

  Container& m_container;
  ProxiesCache& m_cache;
  Target m_target;
  Group m_raw;
  bool m_liveShown = false;
  Owner m_subscription{this};
};

}  // namespace vesk
