#include "host/linux/appearance.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdlib>

#include "artwork.h"
#include "host/linux/x11.h"

namespace vesk::host {

void paintSplash(Window window) {
  XWindowAttributes area{};
  XGetWindowAttributes(display(), window, &area);
  auto* const pixels = reinterpret_cast<char*>(const_cast<uint32_t*>(kSplashPixels));
  XImage* const image =
      XCreateImage(display(), area.visual, area.depth, ZPixmap, 0, pixels, kSplashSize, kSplashSize, 32, 0);
  if (!image) return;
  XPutImage(display(), window, DefaultGC(display(), DefaultScreen(display())), image, 0, 0,
            (area.width - kSplashSize) / 2, (area.height - kSplashSize) / 2, kSplashSize, kSplashSize);
  image->data = nullptr;
  XDestroyImage(image);
}

void applyIcon(Window window) {
  std::vector<unsigned long> icon{kIconSize, kIconSize};
  icon.insert(icon.end(), std::begin(kIconPixels), std::end(kIconPixels));
  XChangeProperty(display(), window, atom("_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(icon.data()), static_cast<int>(icon.size()));
}

double displayScale() {
  const char* const setting = XGetDefault(display(), "Xft", "dpi");
  const double dpi = setting ? std::atof(setting) : 0;
  return dpi > 0 ? dpi / 96 : 1;
}

}  // namespace vesk::host
