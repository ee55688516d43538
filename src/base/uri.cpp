#include "base/uri.h"

#include <QRegularExpression>

#include "base/error.h"

namespace vesk {
namespace {

QString decodeFormField(QString text) {
  return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
}

}  // namespace

QString encodeComponent(const QString& text) {
  return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString urlPath(const QStringList& segments) {
  QString path;
  for (const QString& segment : segments) {
    if (segment.isEmpty() || segment == "." || segment == "..") throw ArgumentError("Invalid path segment");
    path += '/' + encodeComponent(segment);
  }
  return path;
}

std::optional<QString> queryParameter(const QUrl& url, const QString& name) {
  std::optional<QString> value;
  for (const QString& pair : url.query(QUrl::FullyEncoded).split('&', Qt::SkipEmptyParts)) {
    if (decodeFormField(pair.section('=', 0, 0)) == name) value = decodeFormField(pair.section('=', 1));
  }
  return value;
}

QString originOf(const QUrl& url) {
  return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString cutUrlsToOrigins(const QString& text) {
  static const QRegularExpression address(R"(\b(https?://)(?:[^\s/?#]*@)?([^\s/?#"'<>]*)[^\s"'<>]*)",
                                          QRegularExpression::CaseInsensitiveOption);
  return QString(text).replace(address, R"(\1\2)");
}

}  // namespace vesk
