#include "features/auth/data/install_id.h"

#include "base/random_hex.h"
#include "core/preferences/preference_store.h"

namespace vesk {

QString getInstallId(Container& container) {
  constexpr const char* kKey = "vesk_install_id";
  PreferenceStore& store = container.get(sharedPreferencesProvider);
  QString id = jsonAs<QString>(store.get(kKey)).value_or("");
  if (id.isEmpty()) {
    id = randomHex(16);
    store.setString(kKey, id);
  }
  return id;
}

}  // namespace vesk
