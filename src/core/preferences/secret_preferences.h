// Which preferences are secret. Those are protected at rest and never printed.
#pragma once

#include <QString>

namespace vesk {

bool isSecretPreference(const QString& key);

// `text`, or the mark that stands for it when the key is secret.
QString printablePreference(const QString& key, const QString& text);

}  // namespace vesk
