#include "features/auth/widget/user_avatar_badge.h"

#include "features/auth/notifier/avatar_tier.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kGreen{0xFF4CAF50};
constexpr Color kGold{0xFFD4A017};
constexpr Color kPurple{0xFF9C27B0};

struct TierConfig {
  Color ringColor;
  Gradient gradient;  // Takes the place of the ring.
  QString label;
  Color chipColor;
};

TierConfig tierConfig(UserTierStatus tier) {
  switch (tier) {
    case UserTierStatus::free: return {kGreen, {}, serviceText("freeTier"), kGreen};
    case UserTierStatus::expired: return {0xFFEF5350, {}, serviceText("expiredBadge"), 0xFFF44336};
    case UserTierStatus::vip: return {kGold, {}, "VIP", kGold};
    case UserTierStatus::svip: return {kPurple, {{kPurple, kGold}}, "SVIP", 0xFF7B1FA2};
  }
  return {};
}

View avatar(const TierConfig& look) {
  const View face = center(icon(icons::person, 22))
                        .size(36)
                        .round()
                        .background(Color(0xFFF5F5F5))
                        .color(look.ringColor.opacity(0.7));
  const View ring = center(face).size(42).round().gradient(look.gradient);
  if (look.gradient.colors.isEmpty()) ring.border(look.ringColor, 2.5);
  const View chip = text(look.label)
                        .font(8, 700)
                        .maxLines(1)
                        .color(colors::white)
                        .padding(5, 2)
                        .radius(6)
                        .background(look.chipColor)
                        .border(colors::white, 1.5);
  return stack(ring.at(Qt::AlignCenter), chip.at(Qt::AlignBottom | Qt::AlignHCenter));
}

}  // namespace

View userAvatarBadge(Container& container, Action onTap) {
  const auto notifier = std::make_shared<AvatarTier>(container);
  // A square of 48, with room for the chip that reaches 2 below it.
  return dynamic([notifier] { return avatar(tierConfig(notifier->tier().get())); })
      .minWidth(48)
      .height(52)
      .radius(14)
      .named("avatarBadge")
      .onTap(std::move(onTap));
}

}  // namespace vesk
