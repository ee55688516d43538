#include "app/module/system_fonts.h"

#include <qpa/qplatformfontdatabase.h>

namespace vesk {

void reloadSystemFonts() {
  QPlatformFontDatabase::repopulateFontDatabase();
}

}  // namespace vesk
