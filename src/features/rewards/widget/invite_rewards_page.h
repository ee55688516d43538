// The referral programme: the user's code and link, the share texts, earnings, milestones, a custom code and
// the latest invitations. A tab of the shell, and a page with a back button from the account page.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

View inviteRewardsPage(const PageContext& context);

}  // namespace vesk
