#include "core/preferences/preference.h"

#include "core/logger/logger.h"
#include "core/preferences/secret_preferences.h"

namespace vesk {
namespace {

constexpr Logger loggy{"PreferencesEntry"};

}  // namespace

void UntypedPreferencesEntry::readStored(const std::function<void(const Json&)>& use) const {
  const Json stored = m_store.get(m_key);
  if (stored.is_null()) return;
  if (const auto used = attempt([&] { use(stored); }); !used) {
    loggy.warning("error getting preference[", m_key, "]: ", toText(used.error()), used.error());
  }
}

Task<bool> UntypedPreferencesEntry::writeStored(Json stored, std::function<bool()> isValid) const {
  const QString shown = printablePreference(m_key, toText(stored));
  loggy.debug("updating preference [", m_key, "](", m_typeName, ") to [", shown, "]");
  try {
    if (!isValid()) {
      loggy.warning("invalid value [", shown, "] for preference [", m_key, "](", m_typeName, ")");
      co_return false;
    }
    // A list of texts is kept as one text, whichever preference gives it.
    if (const auto texts = stored.is_array() ? jsonAs<QStringList>(stored) : std::nullopt) {
      stored = texts->join(';');
    }
    co_await m_store.set(m_key, stored);
    co_return true;
  } catch (const std::exception& error) {
    loggy.warning("error updating preference[", m_key, "]: ", error.what(), std::current_exception());
    co_return false;
  }
}

Task<void> UntypedPreferencesEntry::removeStored() const {
  if (const auto removed = co_await settled(m_store.remove(m_key)); !removed) {
    loggy.warning("error removing preference[", m_key, "]: ", toText(removed.error()), removed.error());
  }
}

QString describePreference(const char* key, const Json& stored) {
  return printablePreference(key, toText(stored));
}

void reportPreferenceUpdate(const Container& container, const char* key, const Json& previous,
                            const Json& next) {
  container.observer()->didUpdateProvider(key, describePreference(key, previous),
                                          describePreference(key, next));
}

}  // namespace vesk
