// The names of nodes and regions as the user reads them. The service words them in Chinese.
#pragma once

#include "features/nodes/model/platform_node.h"

namespace vesk {

// The title without its line suffix, and unless `keepUnchanged` with its Chinese words put into English.
QString localizeNodeTitle(const QString& title, bool keepUnchanged);

QString withoutFlag(const QString& name);

// These follow the language.
QString nodeTitle(const PlatformNode& node);  // For a place that draws the flag itself.
QString regionTitle(const QString& cc);       // Also for "all", and for no code.

}  // namespace vesk
