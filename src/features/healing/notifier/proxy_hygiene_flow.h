// Offers to remove a leftover system proxy, and then to put it back.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

class ProxyHygieneFlow : public Owner {
public:
  // An automatic run asks at most once per process, and is silent when it finds nothing.
  enum class Start { automatic, manual };

  explicit ProxyHygieneFlow(Container& container) : m_container(container) {}

  Task<void> runProxyHygieneFlow(Start start);

private:
  Container& m_container;
  bool m_prompted = false;
};

inline constexpr Provider<ProxyHygieneFlow> proxyHygieneFlowProvider{"proxyHygieneFlowProvider"};

}  // namespace vesk
