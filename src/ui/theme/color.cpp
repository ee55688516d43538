/*
 * Blends colours channel by channel, either with another colour or, for painting, between a
 * colour's own forms by the theme's current shade.
 */
#include "ui/theme/color.h"

#include "ui/theme/theme.h"

namespace vesk {
namespace {

QRgb mix(QRgb from, QRgb to, double fraction) {
  const auto channel = [&](int (*of)(QRgb)) { return qRound(std::lerp(of(from), of(to), fraction)); };
  return qRgba(channel(qRed), channel(qGreen), channel(qBlue), channel(qAlpha));
}

}  // namespace

Color Color::mixed(Color other, double fraction) const {
  return {mix(m_light, other.m_light, fraction), mix(m_dark, other.m_dark, fraction),
          mix(m_black, other.m_black, fraction)};
}

QColor Color::resolve() const {
  const AppTheme::Shade shade = AppTheme::shade();
  // Shade {0, 0} gives the light form, {1, 0} the dark and {1, 1} the black.
  return QColor::fromRgba(mix(m_light, mix(m_dark, m_black, shade.black), shade.dark));
}

}  // namespace vesk
