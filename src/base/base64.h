// Strict Base64: input that is not well formed is refused, not skipped over.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vesk {

// Takes the standard and the URL-safe alphabet. The padding must be there, and white space must not.
std::optional<QByteArray> decodeBase64(const QString& text);

// For the formats that leave the padding out.
inline QString withBase64Padding(const QString& text) {
  return text.leftJustified((text.size() + 3) / 4 * 4, '=');
}

// None when the bytes are not valid UTF-8.
std::optional<QString> decodeUtf8(const QByteArray& bytes);

// The UTF-8 text that `text` encodes, or `text` itself when it encodes none.
QString safeDecodeBase64(const QString& text);

}  // namespace vesk
