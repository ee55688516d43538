#include "features/proxy/data/proxy_repository.h"

#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ProxyRepository"};

auto logAs(const char* message) {
  return [message](const ErrorPtr& error) {
    loggy.error(message, error);
    return ProxyFailure::unexpected(error);
  };
}

Task<Result<void, ProxyFailure>> outcomeOf(Task<CoreResult> call) {
  const auto answer = co_await settled(call);
  if (!answer) co_return fail(ProxyFailure::unexpected(answer.error()));
  co_return answer->map_error(
      [](const QString& text) { return ProxyFailure::unexpected(std::make_exception_ptr(Error(text))); });
}

}  // namespace

Stream<ProxyRepository::GroupResult> ProxyRepository::watchProxies() const {
  return handleExceptions(m_core.watchGroup(), logAs("error watching proxies"));
}

Stream<Result<OutboundGroupList, ProxyFailure>> ProxyRepository::watchActiveProxies() const {
  return handleExceptions(m_core.watchActiveGroups(), logAs("error watching active proxies"));
}

Task<Result<void, ProxyFailure>> ProxyRepository::selectProxy(QString groupTag, QString outboundTag) const {
  return outcomeOf(m_core.selectOutbound(std::move(groupTag), std::move(outboundTag)));
}

Task<Result<void, ProxyFailure>> ProxyRepository::urlTest(QString groupTag) const {
  return outcomeOf(m_core.urlTest(std::move(groupTag)));
}

}  // namespace vesk
