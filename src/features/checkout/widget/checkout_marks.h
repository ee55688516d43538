// The small pieces that the checkout's stages share: its colours, the brand logo of a payment method, the
// dashed divider and the waiting dots.
#pragma once

#include "ui/kit.h"

namespace vesk::checkout {

inline constexpr Color accent{0xFF8E97FF};
inline constexpr Color onAccent{0xFF1A1B21};
inline constexpr Color accentInk{0xFF4F46E5, 0xFF8E97FF};  // Accent text on the page's background.
inline constexpr Color failure{0xFFD92D20};
inline constexpr Color confirmed{0xFF1E9E5A};
inline constexpr Color exactAmber{0xFF9A5B00, 0xFFFFCC66};  // Darker on a light page, to stay legible.
inline constexpr Color qrInk{0xFF1A1B21};

// `size` pixels square; the tile's shadow and a network badge overhang it.
View payChannelBrandLogo(const QString& methodId, int size);
void paintWechatPayLogo(QPainter& painter, const QRectF& area);

View dashedDivider();
View animatedThreeDots(double dotSize);

// The card of the checkout's stages.
View checkoutCard(View content);
// The button of the checkout, in its accent colour.
View accentButton(Text label, Action action, int height = 44);

}  // namespace vesk::checkout
