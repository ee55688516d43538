// The id of the node that the client last chose by itself, so that it is not taken for the user's pick.
#pragma once

#include "core/preferences/preference_store.h"

namespace vesk {

class AutoSwitchPin {
public:
  explicit AutoSwitchPin(Container& container) : m_store(container.get(sharedPreferencesProvider)) {}

  std::optional<QString> pinnedNid() const { return m_store.getLoose<QString>(kKey); }
  void pin(const std::optional<QString>& nid) const {
    settled(nid ? m_store.setString(kKey, *nid) : m_store.remove(kKey));
  }
  void clearPin() const { pin(std::nullopt); }

private:
  static constexpr const char* kKey = "auto_switch_pinned_nid";

  PreferenceStore& m_store;
};

}  // namespace vesk
