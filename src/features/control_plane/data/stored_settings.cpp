#include "features/control_plane/data/stored_settings.h"

namespace vesk {

Json storedJson(const PreferenceStore& store, const QString& key) {
  return tryParseJson(store.getLoose<QString>(key).value_or(QString()).toUtf8()).value_or(Json());
}

void storeJson(PreferenceStore& store, const QString& key, const Json& value) {
  settled(store.setString(key, encodeJson(value)));
}

QStringList textsIn(const Json& array, const QString& prefix) {
  if (!array.is_array()) return {};
  QStringList texts;
  for (const Json& element : array) {
    const QString text = jsonAs<QString>(element).value_or(QString());
    if (!text.isEmpty() && text.startsWith(prefix)) texts.append(text);
  }
  return texts;
}

}  // namespace vesk
