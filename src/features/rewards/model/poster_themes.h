// The six colour themes of the invitation poster. Colours are ARGB; a gradient lists its colours in order.
#pragma once

#include <QList>
#include <QString>

namespace vesk {

// The figure behind the card's content.
using Argb = quint32;

enum class PosterMotif { rings, radar, luxury, orbital, ripples, nebula };

struct PosterThemeSpec {
  QString id;
  QString labelKey;
  QString fallbackLabel;
  QList<Argb> swatch;
  PosterMotif motif = PosterMotif::rings;
  QList<Argb> stripGradient;
  QList<Argb> headlineGradient;
  Argb featureIconColor = 0;
  QList<Argb> brandGradient;
  Argb brandGlyphColor = 0;
  Argb brandShadowColor = 0;
  Argb backgroundTop = 0;
  Argb backgroundBottom = 0;
  Argb glowTopRight = 0;
  Argb glowBottomLeft = 0;
  Argb motifColor = 0;
  Argb cardFill = 0;
  Argb cardBorder = 0;
  Argb cardShadow = 0;
  Argb inkPrimary = 0;
  Argb inkSecondary = 0;
  Argb inkMuted = 0;
  Argb badgeFill = 0;
  Argb badgeBorder = 0;
  Argb badgeText = 0;
  Argb featureTileFill = 0;
  Argb featureTileBorder = 0;
  Argb featureIconTileFill = 0;
  Argb ticketFill = 0;
  Argb ticketBorder = 0;
  Argb perforation = 0;
  Argb codeBoxFill = 0;
  Argb codeBoxBorder = 0;
  Argb codeText = 0;
  Argb perkText = 0;
  Argb linkBoxFill = 0;
  Argb linkBoxBorder = 0;
  Argb linkText = 0;
};

// In the order in which the dialog offers them.
const QList<PosterThemeSpec>& posterThemes();

// "light" is dawn and "dark" obsidian; an unknown id or none is dawn.
const PosterThemeSpec& resolvePosterTheme(const std::optional<QString>& id);

}  // namespace vesk
