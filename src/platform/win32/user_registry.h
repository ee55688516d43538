// Values under HKEY_CURRENT_USER. An empty name is a key's default value.
#pragma once

#include <QString>
#include <optional>

namespace vesk::user_registry {

std::optional<QString> text(const QString& key, const QString& name);
std::optional<QByteArray> bytes(const QString& key, const QString& name);  // Of any type.

// Both tell whether the value is now as asked. A missing key is created.
bool setText(const QString& key, const QString& name, const QString& text);
bool remove(const QString& key, const QString& name);

}  // namespace vesk::user_registry
