// The core's node groups, selection and delay tests, with errors as failure values.
#pragma once

#include "features/proxy/model/proxy_failure.h"
#include "kestrincore/kestrin_core_service.h"

namespace vesk {

class ProxyRepository {
public:
  using GroupResult = Result<std::optional<OutboundGroup>, ProxyFailure>;

  explicit ProxyRepository(Container& container) : m_core(container.get(kestrinCoreServiceProvider)) {}

  Stream<GroupResult> watchProxies() const;
  Stream<Result<OutboundGroupList, ProxyFailure>> watchActiveProxies() const;

  Task<Result<void, ProxyFailure>> selectProxy(QString groupTag, QString outboundTag) const;
  Task<Result<void, ProxyFailure>> urlTest(QString groupTag) const;

private:
  KestrinCoreService& m_core;
};

inline constexpr Provider<ProxyRepository> proxyRepositoryProvider{"proxyRepositoryProvider"};

}  // namespace vesk
