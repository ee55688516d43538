#include "features/auth/data/install_id.h"

#include <QRandomGenerator>

#include "core/preferences/preference_store.h"

namespace vesk {

QString getInstallId(Container& container) {
  constexpr const char* kKey = "vesk_install_id";
  PreferenceStore& store = container.get(sharedPreferencesProvider);
  QString id = jsonAs<QString>(store.get(kKey)).value_or("");
  if (id.isEmpty()) {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    id = QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
    store.setString(kKey, id);
  }
  return id;
}

}  // namespace vesk
