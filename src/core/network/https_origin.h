// Origins: "https://host", with ":port" unless that is 443.
#pragma once

#include <QStringList>
#include <optional>

namespace vesk {

// The origin that the text names, if it names nothing more: no user, path, query or fragment.
std::optional<QString> httpsOrigin(const QString& text);

// The origins among the texts, in order.
QStringList httpsOrigins(const QStringList& texts);

// Empty when the address has none.
QString hostOf(const QString& address);

}  // namespace vesk
