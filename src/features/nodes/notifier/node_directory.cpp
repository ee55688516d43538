#include "features/nodes/notifier/node_directory.h"

#include "features/account/data/user_info.h"
#include "features/auth/data/account_events.h"
#include "features/nodes/data/node_catalogue.h"
#include "features/profile/notifier/active_profile.h"
#include "features/profile/notifier/auto_sub_import.h"
#include "features/profile/notifier/update_profile_notifier.h"
#include "features/proxy/model/node_list.h"

namespace vesk {

NodeDirectory::NodeDirectory(Container& container) : m_container(container) {
  auto& overview = container.get(proxiesOverviewNotifierProvider);
  overview.use(this);
  overview.group().listen(this, [this](const auto& group) { takeGroup(group.value_or(OutboundGroup())); });
  container.get(userStatusEventsProvider).addListener(this, [this] { load(); });
  container.get(accountEventsProvider).addListener(this, [this] { load(Refresh::force); });
  untracked([&] {
    takeGroup(overview.group().get().value_or(OutboundGroup()));
    load();
  });
}

Task<void> NodeDirectory::load(Refresh refresh) {
  const auto user = m_container.get(userInfoProvider).getUserInfo(refresh);
  const QList<Json> entries = co_await m_container.get(nodeCatalogueProvider).getPlatformNodes(refresh);

  m_listed.clear();
  for (const Json& entry : entries) {
    if (const auto node = PlatformNode::fromJson(entry)) m_listed.append(*node);
  }
  co_await join();
  m_loadedAt.set(m_container.get(clockProvider).now());
  co_await user;
  if (readPlan() != m_plan.get()) co_await join();
}

Task<bool> NodeDirectory::refresh() {
  const auto refreshing = m_refreshing.hold();
  const Task<bool> subscription = refreshSubscription();
  co_await load(Refresh::force);
  co_return (co_await settled(subscription)).value_or(false);
}

Task<bool> NodeDirectory::refreshSubscription() {
  const auto profile = co_await m_container.get(activeProfileProvider).future();
  if (!profile || isBootstrapProfile(*profile))
    co_return co_await m_container.get(autoSubImportProvider).forceImport();
  if (!profile->isRemote()) co_return true;

  auto& updates = m_container.get(updateProfileNotifierProvider);
  co_await updates.updateProfile(*profile);
  co_return !updates.state(profile->id).get().hasError();
}

std::optional<PlatformNode> NodeDirectory::named(const QString& name) const {
  const auto found = std::ranges::find(m_nodes.get(), name, &PlatformNode::name);
  return found == m_nodes.get().end() ? std::nullopt : std::optional(*found);
}

std::optional<PlatformNode> NodeDirectory::withTag(const QString& tag) const {
  const auto found = std::ranges::find_if(m_nodes.get(), [&](auto& node) { return node.tags.contains(tag); });
  return found == m_nodes.get().end() ? std::nullopt : std::optional(*found);
}

QList<OutboundInfo> NodeDirectory::outboundsOf(const PlatformNode& node) const {
  QList<OutboundInfo> outbounds;
  for (const QString& tag : node.tags) {
    if (m_indexOfTag.contains(tag)) outbounds.append(m_group.items[m_indexOfTag[tag]]);
  }
  return outbounds;
}

// Most updates bring only delays and traffic, and spare the join.
void NodeDirectory::takeGroup(const OutboundGroup& group) {
  const bool sameNodes = hasSameConcreteNodes(m_latest, group);
  m_latest = group;
  if (!sameNodes) return (void)join();
  if (joining()) return;
  adopt(group);
  updated.add();
}

// The nodes and the group they were joined with change together, so that a node's tags are always found.
void NodeDirectory::adopt(const OutboundGroup& group) {
  m_group = group;
  m_indexOfTag.clear();
  for (qsizetype index = 0; index < group.items.size(); ++index) m_indexOfTag[group.items[index].tag] = index;
}

NodeTier NodeDirectory::readPlan() const {
  const UserTierStatus status = m_container.get(userInfoProvider).cachedTierStatus();
  if (status == UserTierStatus::svip) return NodeTier::svip;
  return status == UserTierStatus::vip ? NodeTier::vip : NodeTier::free;
}

Task<void> NodeDirectory::join() {
  m_plan.set(readPlan());
  return joinApart(m_listed, m_latest.items, m_plan.get(), ++m_joins);
}

Task<void> NodeDirectory::joinApart(PlatformNodes listed, QList<OutboundInfo> outbounds, NodeTier plan,
                                    quint64 generation) {
  PlatformNodes joined = co_await m_joining.run([listed = std::move(listed), outbounds = std::move(outbounds),
                                                 plan] { return joinWithProfile(listed, outbounds, plan); });
  if (generation != m_joins) co_return;  // A later join is on its way.
  m_joined = generation;
  adopt(m_latest);
  m_nodes.set(std::move(joined));
  updated.add();
}

}  // namespace vesk
