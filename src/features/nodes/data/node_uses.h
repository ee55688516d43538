// How often each node was picked by hand, among the latest picks.
#pragma once

#include "base/observable.h"
#include "core/preferences/preference_store.h"

namespace vesk {

class NodeUses {
public:
  explicit NodeUses(Container& container);

  QHash<QString, int> counts() const;
  void count(const QString& name);
  void clear() { write({}); }

private:
  void write(const QStringList& names);

  PreferenceStore& m_store;
  State<QStringList> m_latest;
};

}  // namespace vesk
