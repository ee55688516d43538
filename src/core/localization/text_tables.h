// The texts that are compiled in from translations/TABLE/LANGUAGE.json.
#pragma once

#include <QHash>
#include <QString>

namespace vesk {

enum class TextTable { tree, service, task };

// Text by key. The forms of a plural text stand under "key#category".
using TextMap = QHash<QString, QString>;

// Empty for a language that the table does not have. A language costs no memory until it is asked for.
const TextMap& builtInTexts(TextTable table, const QString& language);

// Generated: key, text, key, text and so on, each ended by a NUL, up to an empty key.
const char16_t* packedTexts(TextTable table, QStringView language);

}  // namespace vesk
