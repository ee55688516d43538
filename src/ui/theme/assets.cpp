#include "ui/theme/assets.h"

// Qt's macro works only outside a namespace.
static void registerAssets() {
  Q_INIT_RESOURCE(ui_assets);
}

namespace vesk {

QString assetPath(const QString& name) {
  static std::once_flag registered;
  std::call_once(registered, registerAssets);
  return ":/ui/" + name;
}

}  // namespace vesk
