#include "features/proxy/notifier/active_proxy_notifier.h"

#include "core/haptic/haptic_service.h"
#include "core/logger/logger.h"
#include "features/connection/model/connection_status.h"
#include "features/proxy/data/manual_node_pick_store.h"
#include "features/proxy/data/proxy_repository.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ActiveProxyNotifier"};
constexpr Duration kTestInterval = 1s;

}  // namespace

QString tagInUse(const AsyncValue<OutboundInfo>& active) {
  const OutboundInfo record = active.valueOr({});
  return record.isGroup ? record.groupSelectedTag : record.tag;
}

ActiveProxyNotifier::ActiveProxyNotifier(Container& container)
    : m_container(container), m_throttler(container.get(clockProvider), kTestInterval) {
  const auto restarts = container.get(coreRestartSignalProvider).value();
  const State<bool> serviceRunning = container.get(serviceRunningProvider);
  watch(this, [=, this] {
    restarts.get();
    const bool running = serviceRunning.get();
    untracked([&] { follow(running); });
  });
}

void ActiveProxyNotifier::follow(bool running) {
  m_subscription.renewLife();
  if (!running) {
    m_state.set(AsyncValue<OutboundInfo>::failed(std::make_exception_ptr(ProxyFailure::serviceNotRunning())));
    return;
  }
  if (m_state.get().hasError()) m_state.set({});
  m_container.get(manualNodePickStoreProvider).restoreIntoCore();
  m_container.get(proxyRepositoryProvider).watchActiveProxies().listen(m_subscription, [this](auto& groups) {
    m_state.set(groups.value_or(OutboundGroupList()).value(0).items.value(0));
  });
}

void ActiveProxyNotifier::urlTest() {
  m_throttler.call([this] { test(); });
}

Task<void> ActiveProxyNotifier::test() {
  if (!m_state.get().hasValue()) co_return;
  m_container.get(hapticServiceProvider).lightImpact();
  if (const auto tested = co_await m_container.get(proxyRepositoryProvider).urlTest(""); !tested) {
    loggy.warning("error testing group", std::make_exception_ptr(tested.error()));
    throw tested.error();
  }
}

}  // namespace vesk
