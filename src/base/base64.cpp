#include "base/base64.h"

#include <QStringDecoder>

namespace vesk {

std::optional<QByteArray> decodeBase64(const QString& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  auto decoded = QByteArray::fromBase64Encoding(text.toLatin1().replace('-', '+').replace('_', '/'),
                                                QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? std::optional(std::move(*decoded)) : std::nullopt;
}

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder(bytes);
  return decoder.hasError() ? std::nullopt : std::optional(text);
}

QString safeDecodeBase64(const QString& text) {
  const auto bytes = decodeBase64(text);
  return bytes ? decodeUtf8(*bytes).value_or(text) : text;
}

}  // namespace vesk
