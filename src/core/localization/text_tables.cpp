#include "core/localization/text_tables.h"

#include <map>

namespace vesk {
namespace {

// Refers to the characters in the program's image instead of copying them.
QString takeText(const char16_t*& cursor) {
  const QStringView text(cursor);
  cursor += text.size() + 1;
  return QString::fromRawData(text.data(), text.size());
}

TextMap unpack(const char16_t* cursor) {
  TextMap texts;
  while (*cursor != 0) {
    const QString key = takeText(cursor);
    texts.insert(key, takeText(cursor));
  }
  return texts;
}

}  // namespace

const TextMap& builtInTexts(TextTable table, const QString& language) {
  static std::map<std::pair<TextTable, QString>, TextMap> unpacked;
  const auto [entry, isNew] = unpacked.try_emplace({table, language});
  if (isNew) entry->second = unpack(packedTexts(table, language));
  return entry->second;
}

}  // namespace vesk
