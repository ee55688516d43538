#include "features/proxy/data/manual_node_pick_store.h"

#include "core/utils/node_country.h"
#include "features/proxy/data/pick_restore.h"
#include "features/proxy/model/node_list.h"

namespace vesk {
namespace {

constexpr const char* kKey = "manual_node_pick_v1";

std::optional<QString> oneCountry(const QString& code) {
  const QString country = code.trimmed().toLower();
  return country.isEmpty() || country == kAllRegions ? std::nullopt : std::optional(country);
}

}  // namespace

ManualNodePickStore::ManualNodePickStore(Container& container)
    : m_container(container), m_store(container.get(sharedPreferencesProvider)) {
  publish(ManualNodePick::fromJson(tryParseJson(toText(m_store.get(kKey)).toUtf8()).value_or(Json())));
}

void ManualNodePickStore::remember(const OutboundInfo& outbound, const PickOptions& options) {
  if (outbound.isGroup) return clear();
  if (isUsableNode(outbound)) rememberNode(ManualNodePick::of(outbound), options);
}

void ManualNodePickStore::rememberPlatformNode(const QString& name, const QString& cc,
                                               const PickOptions& options) {
  const QString tag = name.trimmed();
  if (!tag.isEmpty()) rememberNode({tag, tag, oneCountry(cc).value_or(nodeCountryOf(tag).key)}, options);
}

void ManualNodePickStore::rememberCountry(const QString& code) {
  if (!oneCountry(code)) return clear();
  write(ManualNodePick::forCountry(code));
}

void ManualNodePickStore::clear() {
  write(std::nullopt);
}

Task<void> ManualNodePickStore::restoreIntoCore() {
  m_restoreWanted = true;
  if (m_restoring.get()) co_return;
  m_restoring.set(true);
  const Finally done([this] { m_restoring.set(false); });
  while (std::exchange(m_restoreWanted, false)) {
    PickRestore restore(m_container, *this, m_adopts);
    co_await restore.run();
  }
}

void ManualNodePickStore::rememberNode(ManualNodePick pick, const PickOptions& options) {
  pick.countryAuto = options.countryAuto;
  pick.country = oneCountry(options.scopedCountry).value_or(pick.country);
  write(pick);
  AutoSwitchPin(m_container).clearPin();
}

void ManualNodePickStore::write(const std::optional<ManualNodePick>& pick) {
  settled(pick ? m_store.setString(kKey, toText(pick->toJson())) : m_store.remove(kKey));
  publish(pick);
}

void ManualNodePickStore::publish(const std::optional<ManualNodePick>& pick) {
  const QString name = pick && pick->namesNode() ? pick->name.trimmed() : QString();
  handPickedNodeNameNotifier.set(name.isEmpty() ? std::nullopt : std::optional(name));
  m_pick.set(pick);
}

}  // namespace vesk
