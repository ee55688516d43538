// The fonts, icons and flags that are compiled into the program (tools/ui_assets/).
#pragma once

#include <QString>

namespace vesk {

// The resource path of a file or folder such as "flags/de.png".
QString assetPath(const QString& name);

}  // namespace vesk
