// The informational blocks of the invitation page: the offer, the milestones, the latest invitations, the
// three steps and the full rules.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "ui/kit.h"

namespace vesk {

View inviteHeroCard();
View milestoneTrackCard(qint64 qualified);
View recentInvitesCard(const QList<Json>& invites);
View howItWorksCard(Action showRules);

Task<void> showInviteRulesDialog(Container& container);

}  // namespace vesk
