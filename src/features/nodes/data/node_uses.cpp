/*
 * Keeps the names of the latest picks, newest first, in memory and in the preferences, and works
 * out the counts from that list on demand.
 */
#include "features/nodes/data/node_uses.h"

namespace vesk {
namespace {

constexpr const char* kKey = "vesk_recent_node_picks_v1";
constexpr qsizetype kRemembered = 30;

}  // namespace

NodeUses::NodeUses(Container& container)
    : m_store(container.get(sharedPreferencesProvider)),
      m_latest(m_store.getLoose<QStringList>(kKey).value_or(QStringList())) {}

QHash<QString, int> NodeUses::counts() const {
  QHash<QString, int> counts;
  for (const QString& name : m_latest.get()) ++counts[name];
  return counts;
}

void NodeUses::count(const QString& name) {
  // The 31st pick pushes out the oldest, so a node's count falls again when others are used.
  write((QStringList{name} + m_latest.get()).mid(0, kRemembered));
}

void NodeUses::write(const QStringList& names) {
  m_latest.set(names);
  settled(m_store.setStringList(kKey, names));
}

}  // namespace vesk
