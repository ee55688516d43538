// Building and taking apart addresses, where QUrl alone would be unsafe or lossy.
#pragma once

#include <QStringList>
#include <QUrl>
#include <optional>

namespace vesk {

// Percent-encodes everything but the unreserved characters.
QString encodeComponent(const QString& text);

// "/a/b%2Fc" for {"a", "b/c"}: no value can reach another path. Throws an ArgumentError for "", "." and "..".
QString urlPath(const QStringList& segments);

// The last value of that name, decoded as a form field ("+" is a blank).
std::optional<QString> queryParameter(const QUrl& url, const QString& name);

// Scheme, host and port: all of an address that may be logged or shown in an error.
QString originOf(const QUrl& url);

// Cuts every address inside a text, such as a library's error message, down to its origin.
QString cutUrlsToOrigins(const QString& text);

}  // namespace vesk
