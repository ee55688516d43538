// What the support chat draws: a message, the welcome with its quick topics, the assistant typing, the team
// card at the end, and the round buttons of its header.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "ui/theme/icon.h"
#include "ui/view/view.h"

namespace vesk {

inline constexpr Color kSupportAccent{0xFFFF5A1F};

View replyBubble(Container& container, const Json& reply);
View welcomeSupportBubble(bool withTopics, std::function<void(QString topic)> onTopic);
View typingIndicatorBubble();
View supportTeamCard();
View headerCircleButton(Icon symbol, Text tooltip, Action action);

}  // namespace vesk
