#include "base/files.h"
#include "features/rewards/data/clipboard_invite.h"
#include "features/rewards/data/invitations.h"
#include "features/rewards/data/task_service.h"
#include "platform/clipboard.h"
#include "support/linux/service_fixture.h"

namespace vesk {
namespace {

using namespace sandbox;

struct RewardsTest : ServiceFixture {
  RewardsTest() { signInAsDemo(); }
  TaskService& tasks() { return get(taskServiceProvider); }
  Invitations& invitations() { return get(invitationsProvider); }
};

TEST_F(RewardsTest, TasksEarnPointsAndRewardsCostThem) {
  EXPECT_EQ(run(tasks().submitTask("check_in", Json::object())).value()["status"], "approved");
  EXPECT_EQ(run(tasks().submitTask("check_in", Json::object())).error().status, 429);
  EXPECT_EQ(run(tasks().verifyXFollow("no good")).value()["reason"], "bad_handle");
  EXPECT_EQ(run(tasks().verifyXRepost("me", "1876543210987654321")).value()["ok"], true);
  EXPECT_TRUE(run(tasks().getTgVerifyLink()).value().contains("url"));
  EXPECT_TRUE(run(tasks().redeemReward("vip_1d")).value().contains("granted"));
  EXPECT_EQ(run(tasks().getTasks("en")).value()["points"], 240 + 5 + 20 + 30 - 100);
}

TEST_F(RewardsTest, OnlyTheServiceCanGrantATask) {
  const std::pair<Response, ServiceResult> cases[] = {
      {jsonResponse(Json::array()), ServiceResult(tl::in_place, Json{{"ok", true}})},
      {Response{200, "text/plain", ""}, ServiceResult(tl::in_place, Json{{"ok", true}})},
      {htmlResponse(200, "Blocked"), fail(ServiceRefusal{})},
      {htmlResponse(409, "Conflict"), fail(ServiceRefusal{409})},
  };
  for (const auto& [response, result] : cases) {
    answer("/api/tasks/redeem", response);
    EXPECT_TRUE(run(tasks().redeemReward("vip_1d")) == result) << response.status;
  }
}

TEST_F(RewardsTest, AScreenshotGoesToTheFirstOriginThatTakesIt) {
  const QString file = client->path("my \"shot\".PNG");
  EXPECT_EQ(run(tasks().uploadTaskScreenshot(file)).error().status, 0);
  const QByteArray image("\x89PNG\r\n\0--", 9);
  replaceFile(file, image);
  service.setFault("origin1", Fault::hang);
  service.setFault("origin2", Fault::serverError);
  EXPECT_TRUE(run(tasks().uploadTaskScreenshot(file)).value()["url"].is_string());

  EXPECT_EQ(sitesAsked("/api/tasks/upload"), kBuiltInOrigins);
  const UploadedFile received = service.journal().last().files["file"];
  EXPECT_EQ(std::tuple(received.name, received.contentType, received.content),
            std::tuple("my %22shot%22.PNG", "image/png", image));

  service.state()->accounts.revokeTokens();
  EXPECT_EQ(run(tasks().uploadTaskScreenshot(file)).error().status, 401);
}

TEST_F(RewardsTest, AScreenshotTakenWithoutAnObjectGoesOnToTheNextOrigin) {
  const QString file = client->path("shot.png");
  replaceFile(file, "\x89PNG");
  service.script({.path = "/api/tasks/upload", .response = jsonResponse(Json::array()), .times = 1});
  const ServiceResult uploaded = run(tasks().uploadTaskScreenshot(file));
  ASSERT_TRUE(uploaded) << uploaded.error().status;
  EXPECT_TRUE(uploaded.value()["url"].is_string());
  EXPECT_EQ(sitesAsked("/api/tasks/upload"), (QStringList{"origin1", "origin2"}));
}

TEST_F(RewardsTest, ACustomCodeIsSetAndChanged) {
  EXPECT_EQ(run(invitations().setCustomInviteCode("a")).error().detail, "invalidInviteCode");
  EXPECT_TRUE(run(invitations().setCustomInviteCode("first")));
  service.setFault("origin1", Fault::serverError);
  EXPECT_TRUE(run(invitations().changeCustomInviteCode("second")));
  EXPECT_EQ(service.journal().last().method, "PUT");
  EXPECT_EQ(run(invitations().getInviteLinks()).value()["custom"]["code"], "second");
}

TEST_F(RewardsTest, InvitationInfoIsKeptForItsOwnAccountOnly) {
  const QString path = "/api/user/invite";
  const auto info = run(invitations().getInviteInfo());
  answer(path, detailResponse(500, "Down"), 1);
  EXPECT_EQ(run(invitations().getInviteInfo()).value(), info);
  EXPECT_FALSE(runAcrossSignOut(path, [&] { return invitations().getInviteInfo(); }));
  EXPECT_FALSE(invitations().cachedInviteInfo());
}

TEST_F(RewardsTest, InvitationTextsAreKeptForOneLanguage) {
  const QString path = "/api/user/config/invite-text";
  const TextMap texts{{"title", "邀请"}};
  answer(path, jsonResponse({{"texts", {{"title", "邀请"}}}}), 1);
  EXPECT_EQ(run(invitations().getInviteText("zh-Hans")), texts);
  EXPECT_EQ(run(invitations().getInviteText("zh")), texts);
  EXPECT_EQ(service.journal(path).size(), 1);

  client->clock.advance(30min);
  answer(path, jsonResponse({{"texts", {{"title", 1}}}}));
  EXPECT_EQ(run(invitations().getInviteText("zh")), texts);
  EXPECT_EQ(run(invitations().getInviteText("en")), std::nullopt);
  EXPECT_EQ(service.journal(path).size(), 3);
}

TEST_F(RewardsTest, AClipboardThatNeverAnswersIsGivenUpForGood) {
  struct Stuck : Clipboard {
    Task<QString> text() override { return never.emplace_back().task(); }
    Task<void> clear() override { return readyTask(); }
    std::list<Completer<QString>> never;
  };
  const auto clipboard = std::make_shared<Stuck>();
  client->override(clipboardProvider, clipboard);
  run(tryApplyClipboardInvite(*client));
  run(tryApplyClipboardInvite(*client));
  EXPECT_EQ(clipboard->never.size(), 1);
}

TEST(ClipboardInvite, FindsTheCodeBehindAMarker) {
  const std::pair<QString, std::optional<QString>> cases[] = {
      {"邀请码：later vesk-invite: AB12cd", "AB12cd"},
      {"邀请码\u3000AB_1", "AB_1"},
      {"邀请链接: https://go.vesk.example/Z-99?x", "Z-99"},
      {"vesk-invite:" + QString(21, 'a'), QString(20, 'a')},
      {"vesk-invite:abc", std::nullopt},
      {"VESK-INVITE:abcd", std::nullopt},
      {QString("vesk-invite:abcd").leftJustified(4001), std::nullopt},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(extractInviteCode(text), code) << text.left(60);
}

}  // namespace
}  // namespace vesk
