// Makes fonts that were installed or removed while the client runs known to Qt.
#pragma once

namespace vesk {

void reloadSystemFonts();

}  // namespace vesk
