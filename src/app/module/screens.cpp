#include "app/module/screens.h"

#include <QGuiApplication>
#include <algorithm>

namespace vesk {
namespace {

QRectF scaled(QRectF rect, const QScreen* screen, double factor) {
  const QPointF origin = screen->geometry().topLeft();
  return {origin + (rect.topLeft() - origin) * factor, rect.size() * factor};
}

QRectF toRect(VeskRect rect) {
  return QRect(rect.x, rect.y, rect.width, rect.height);
}

template <class AreaOf>
QScreen* screenWithMostOf(QRectF rect, AreaOf areaOf) {
  return std::ranges::max(QGuiApplication::screens(), {}, [&](const QScreen* screen) {
    const QRectF shared = rect & areaOf(screen);
    return shared.width() * shared.height();
  });
}

}  // namespace

QScreen* screenOf(VeskRect device) {
  return screenWithMostOf(toRect(device), [](const QScreen* screen) {
    return scaled(screen->geometry(), screen, screen->devicePixelRatio());
  });
}

QRectF toLogical(VeskRect device) {
  if (!QGuiApplication::primaryScreen()) return toRect(device);
  const QScreen* const screen = screenOf(device);
  return scaled(toRect(device), screen, 1 / screen->devicePixelRatio());
}

VeskRect toDevice(QRectF logical) {
  if (QGuiApplication::primaryScreen()) {
    const QScreen* const screen =
        screenWithMostOf(logical, [](const QScreen* each) { return each->geometry(); });
    logical = scaled(logical, screen, screen->devicePixelRatio());
  }
  return {qRound(logical.x()), qRound(logical.y()), qRound(logical.width()), qRound(logical.height())};
}

}  // namespace vesk
