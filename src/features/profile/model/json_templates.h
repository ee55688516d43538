// What the configuration editor knows of the core's configuration: ready-made outbounds, option blocks to
// merge into an outbound or its "tls" and "transport", new values, and the fixed choices of some values. The
// order of each table is the order of its menu.
#pragma once

#include <QStringList>

#include "base/json.h"

namespace vesk::JsonTemplates {

QStringList outboundNames();
Json outbound(const QString& name);  // Null for an unknown name.

QStringList blockGroups();                     // Key paths, such as "config.outbounds.tls".
QStringList blockNames(const QString& group);  // Empty for a key path without blocks.
Json block(const QString& group, const QString& name);

Json newValue(const QString& choice);  // For "string", "num" and "bool".

// Empty for a key path whose value is free.
QStringList valueChoices(const QString& keyPath);

}  // namespace vesk::JsonTemplates
