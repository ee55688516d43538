// What the service says about a node in the core's outbound tag: its id and the operators of its entry line.
#pragma once

#include <QRegularExpression>
#include <QSet>
#include <optional>

namespace vesk {

extern const QRegularExpression kNidPattern;

// "12.5:8443" for "hk-01§nid=12.5:8443".
std::optional<QString> nidFromTag(const QString& tag);

// Some of "telecom", "unicom" and "mobile"; none when the tag names no operator.
std::optional<QSet<QString>> entryIspsFromTag(const QString& tag);

// Marks an entry of a subscription that only carries a message, and is no node.
bool isInfoPlaceholderHost(const std::optional<QString>& host);

}  // namespace vesk
