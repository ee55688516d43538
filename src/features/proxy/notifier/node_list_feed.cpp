#include "features/proxy/notifier/node_list_feed.h"

#include "base/throttle.h"
#include "core/logger/logger.h"
#include "features/profile/data/profile_path_resolver.h"
#include "features/profile/notifier/active_profile.h"
#include "features/proxy/model/node_list.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ProxiesOverviewNotifier"};
constexpr Duration kWindow = 200ms;

}  // namespace

NodeListFeed::NodeListFeed(const Lifetime& owner, Container& container, Target target)
    : Owner(owner),
      m_container(container),
      m_cache(container.get(proxiesCacheProvider)),
      m_target(std::move(target)) {}

Task<void> NodeListFeed::start(bool running) {
  const auto raw = co_await settled(loadRawProfileGroup());
  if (!raw) co_return m_target.fail(raw.error());
  m_raw = *raw;
  if (!running) co_return m_target.show(loadOfflineGroup());

  if (const Group shown = m_target.shown(); hasItems(m_raw) && !hasSameConcreteNodes(shown, m_raw))
    takeLive(shown);
  followCore();
}

Task<NodeListFeed::Group> NodeListFeed::loadRawProfileGroup() {
  const auto profile = co_await m_container.get(activeProfileProvider).future();
  if (!profile) co_return std::nullopt;
  const QString path = m_container.get(profilePathResolverProvider).file(profile->id);
  const auto groups = co_await m_container.get(kestrinCoreServiceProvider).parseOutbounds(path);
  co_return groups && !groups->isEmpty() ? Group(groups->first()) : std::nullopt;
}

NodeListFeed::Group NodeListFeed::loadOfflineGroup() const {
  if (!hasItems(m_raw)) return m_cache.load();
  m_cache.save(*m_raw);
  return m_raw;
}

void NodeListFeed::followCore() {
  const auto onValue = [this](const ProxyRepository::GroupResult& value) {
    if (value) return takeLive(*value);
    loggy.warning("error receiving proxies", std::make_exception_ptr(value.error()));
    takeFailure(std::make_exception_ptr(value.error()));
  };
  throttled(m_container.get(proxyRepositoryProvider).watchProxies(), m_container.get(clockProvider), kWindow)
      .listen(m_subscription, onValue, {}, [this] {
        if (!m_liveShown) m_target.show(loadOfflineGroup());
      });
}

void NodeListFeed::takeLive(const Group& live) {
  const Group group = reconcileWithProfileFile(live, m_raw);
  if (hasItems(group)) {
    m_cache.save(*group);
    m_liveShown = true;
    m_target.show(group);
  } else if (!m_liveShown) {
    const Group offline = loadOfflineGroup();
    m_target.show(offline ? offline : group);
  }
}

void NodeListFeed::takeFailure(const ErrorPtr& error) {
  const Group offline = m_liveShown ? std::nullopt : loadOfflineGroup();
  offline ? m_target.show(offline) : m_target.fail(error);
  m_subscription.endLife();
}

}  // namespace vesk
