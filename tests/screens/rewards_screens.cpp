/*
 * Captures the task wall with its sheets, the reward shop and the invite page with its dialogs,
 * each reached through the navigation of a signed-in client. The invite cards are drawn alone in a
 * KitWindow from fixed data, so their content doesn't depend on the service.
 */
#include <gtest/gtest.h>

#include "features/rewards/widget/invite_cards.h"
#include "features/shell/widget/navigation.h"
#include "sandbox/service/service.h"
#include "support/kit_window.h"
#include "support/screenshots.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(Screens, taskWall) {
  const WholeClient app;
  app.get(navigationProvider).push(Page::taskWall);
  app.user().waitFor("task_reply");
  app.capture("task-wall");
  app.user().press("task_reply");
  app.user().waitFor("plat_tile_reddit");
  // The service's journal shows when the client has asked for this picture, so the capture isn't
  // taken before the request was made.
  EXPECT_TRUE(eventually([&] { return !app.service->journal("/media/intro.png").isEmpty(); }));
  app.capture("task-sheet-reply");
}

TEST(Screens, taskSheets) {
  const WholeClient app;
  app.get(navigationProvider).push(Page::taskWall);
  // The name serves twice: "review" presses "task_review" and is captured as "task-sheet-review".
  for (const QString task : {"repost_x", "join_group", "review"}) {
    app.user().press("task_" + task);
    app.user().waitFor("taskAction");
    app.capture("task-sheet-" + task);
    app.user().key(Qt::Key_Escape);
    // The old sheet has to be gone before the next round, or the waitFor there would be met by its
    // button.
    EXPECT_TRUE(eventually([&] { return !app.user().find("taskAction"); }));
  }
}

TEST(Screens, rewardShop) {
  const WholeClient app;
  app.get(navigationProvider).push(Page::taskWall);
  app.user().press("openShop");
  app.user().waitFor("redeem_vip_1d");
  app.capture("reward-shop");
}

TEST(Screens, invite) {
  const WholeClient app;
  app.get(navigationProvider).push(Page::invite);
  app.user().waitFor("invite-copy-code-box");
  app.capture("invite");
  app.user().press("setCustomCode");
  app.user().waitFor("customCodeError");
  app.capture("invite-custom-code");
  app.user().press("invite-open-poster-btn");
  app.user().waitFor("poster-save-btn");
  app.capture("invite-poster");
  // The dialog keeps the theme it opened with, whatever the variant: show a dark one as well.
  app.user().press("poster-theme-obsidian");
  app.capture("invite-poster-obsidian");
  // The poster is closed first, since the rules are opened from the page behind it.
  app.user().press("poster-close");
  app.user().press("invite-rules");
  app.user().waitFor("inviteGotIt");
  app.capture("invite-rules");
}

TEST(Screens, inviteCards) {
  // The last entry has neither label nor date, so the card is also drawn with those fields absent.
  const QList<Json> invites = objectsIn(parseJson(R"([{"label": "li***", "joined_at": "2025-03-04T10:00:00Z"},
      {"label": "ma***", "joined_at": "2025-03-02T08:00:00Z", "paid": true}, {"paid": true}])"));
  const KitWindow window(scrollView(pageBody(
      column(milestoneTrackCard(7), recentInvitesCard(invites), howItWorksCard([] {})).spacing(14))));
  captureScreen("invite-cards", *window.root);
}

}  // namespace
}  // namespace vesk
