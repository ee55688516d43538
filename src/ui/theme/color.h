// Colours. One value holds the light and the dark form, so whatever is painted with it follows the theme.
#pragma once

#include <QColor>

namespace vesk {

// Three ARGB values, one each for the light, dark and black themes. The choice among them is made
// only in resolve(), so a colour can be a constant and still change with the theme.
class Color {
public:
  constexpr Color() = default;
  // Not explicit, so a plain QRgb can stand wherever a Color is expected; it looks the same in
  // every theme.
  constexpr Color(QRgb argb) : Color(argb, argb) {}
  // Without a black form of its own, a colour keeps its dark form in the black theme.
  constexpr Color(QRgb light, QRgb dark) : Color(light, dark, dark) {}
  constexpr Color(QRgb light, QRgb dark, QRgb black) : m_light(light), m_dark(dark), m_black(black) {}

  // The dark argument supplies the black form too; its light form is dropped, as are the dark and
  // black forms of the other.
  static constexpr Color byTheme(Color light, Color dark) {
    return {light.m_light, dark.m_dark, dark.m_black};
  }

  bool operator==(const Color&) const = default;

  // Replaces the alpha.
  constexpr Color opacity(double value) const {
    // The mask clears the old alpha and the new one goes into the top byte: 0.5 gives 127.5,
    // rounded to 128 or 0x80. The value has to lie between 0 and 1, since a larger one would lose
    // its upper bits in the shift.
    const auto with = [value](QRgb argb) { return (argb & 0xFFFFFF) | QRgb(qRound(value * 255)) << 24; };
    return {with(m_light), with(m_dark), with(m_black)};
  }

  // A fraction of 0 gives this colour and 1 the other, separately for each of the three forms.
  Color mixed(Color other, double fraction) const;

  // What it looks like now.
  QColor resolve() const;

private:
  QRgb m_light = 0;
  QRgb m_dark = 0;
  QRgb m_black = 0;
};

namespace colors {

// Equal to Color(), which Decoration::paintBorder() takes to mean that there is no line.
inline constexpr Color transparent;
inline constexpr Color white{0xFFFFFFFF};
inline constexpr Color black{0xFF000000};
inline constexpr Color accent{0xFFFF4F00};
inline constexpr Color danger{0xFFD92D20};

// The Material 3 "tonal spot" schemes of the accent, from @material/material-color-utilities 0.4.0. The light
// scheme has the accent itself as its primary colour.
inline constexpr Color primary{0xFFFF4F00, 0xFFFFB59E};
inline constexpr Color onPrimary{0xFFFFFFFF, 0xFF55200D};
// A container and the colour on it swap their two values between light and dark, here and in the
// three pairs below.
inline constexpr Color primaryContainer{0xFFFFDBD0, 0xFF723521};
inline constexpr Color onPrimaryContainer{0xFF723521, 0xFFFFDBD0};
inline constexpr Color secondary{0xFF77574D, 0xFFE7BDB1};
inline constexpr Color onSecondary{0xFFFFFFFF, 0xFF442A22};
inline constexpr Color secondaryContainer{0xFFFFDBD0, 0xFF5D4037};
inline constexpr Color onSecondaryContainer{0xFF5D4037, 0xFFFFDBD0};
inline constexpr Color tertiary{0xFF6B5E2F, 0xFFD7C68D};
inline constexpr Color onTertiary{0xFFFFFFFF, 0xFF3A3005};
inline constexpr Color tertiaryContainer{0xFFF4E2A7, 0xFF52461A};
inline constexpr Color onTertiaryContainer{0xFF52461A, 0xFFF4E2A7};
inline constexpr Color error{0xFFBA1A1A, 0xFFFFB4AB};
inline constexpr Color onError{0xFFFFFFFF, 0xFF690005};
inline constexpr Color errorContainer{0xFFFFDAD6, 0xFF93000A};
inline constexpr Color onErrorContainer{0xFF93000A, 0xFFFFDAD6};
inline constexpr Color surface{0xFFFFF8F6, 0xFF1A110F};
inline constexpr Color onSurface{0xFF231917, 0xFFF1DFDA};
inline constexpr Color onSurfaceVariant{0xFF53433F, 0xFFD8C2BC};
inline constexpr Color surfaceContainerLowest{0xFFFFFFFF, 0xFF140C0A};
inline constexpr Color surfaceContainerLow{0xFFFFF1ED, 0xFF231917};
inline constexpr Color surfaceContainer{0xFFFCEAE5, 0xFF271D1B};
inline constexpr Color surfaceContainerHigh{0xFFF7E4DF, 0xFF322825};
inline constexpr Color surfaceContainerHighest{0xFFF1DFDA, 0xFF3D322F};
inline constexpr Color outline{0xFF85736E, 0xFFA08D87};
inline constexpr Color outlineVariant{0xFFD8C2BC, 0xFF53433F};
inline constexpr Color inverseSurface{0xFF392E2B, 0xFFF1DFDA};
inline constexpr Color onInverseSurface{0xFFFFEDE8, 0xFF392E2B};
inline constexpr Color inversePrimary{0xFFFFB59E, 0xFF8F4C36};

// The same as surface except in the black theme, where surface keeps its dark form.
inline constexpr Color background{0xFFFFF8F6, 0xFF1A110F, 0xFF000000};  // Of a page.
inline constexpr Color hint = Color(0xFF000000, 0xFFFFFFFF).opacity(0.6);
// The alpha becomes 97 (0.38 * 255 = 96.9) in all three forms.
inline constexpr Color disabled = onSurface.opacity(0.38);
inline constexpr Color disabledFill = onSurface.opacity(0.12);

}  // namespace colors

struct ConnectionButtonTheme {
  static constexpr Color idleColor = colors::accent;
  static constexpr Color connectedColor{0xFF2FBF71};
};

}  // namespace vesk
