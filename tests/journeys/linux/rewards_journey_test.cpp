// Earning points with the task wall, spending them, and inviting friends with a custom code and a poster.

#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include "core/localization/auth_i18n.h"
#include "features/auth/data/session.h"
#include "features/shell/widget/navigation.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/fake_file_dialogs.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

using sandbox::Fault;

// A whole client whose file dialogs are replaced by a fake that the test can reach too, with
// helpers for the steps shared by the tasks on the wall.
struct RewardsClient : WholeClient {
  // The base is built before the member, and the lambda holds a copy of the pointer, so moving it
  // into the member afterwards leaves the client its own share of the same fake.
  explicit RewardsClient(std::shared_ptr<FakeFileDialogs> fake)
      : WholeClient({.prepare = [fake](ClientRun& run) { run.override(fileDialogsProvider, fake); }}),
        dialogs(std::move(fake)) {}

  // Reads the balance from the service's own state and not from the screen, so it shows what was
  // really credited. The demo account has to exist, as the result of the search is used unchecked.
  int points() const { return service->state()->accounts.withEmail(sandbox::kDemoEmail)->points; }

  // Waits for the sheet's action button, so that the next step can press it or fill in fields at
  // once.
  void openTask(const QString& key) const {
    user().press("task_" + key);
    user().waitFor("taskAction");
  }

  // The sheet tells of the success and makes way for the wall.
  [[nodiscard]] bool closesWith(const QString& key) const {
    return user().comesToSee(taskText(key)) && eventually([&] { return !user().find("taskAction"); });
  }

  std::shared_ptr<FakeFileDialogs> dialogs;
};

// Needs the zbarimg program on the machine. If it cannot be started or takes longer than 30
// seconds, the result is empty and the caller's comparison fails. The raw option leaves out the
// name of the code type, and trimming removes the line end.
QString decodedQrCode(const QString& png) {
  QProcess zbar;
  zbar.start("zbarimg", {"--raw", "-q", png});
  if (!zbar.waitForFinished(30000)) return {};
  return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

TEST(RewardsJourney, CompletesATaskOfEachModeAndRedeemsThePoints) {
  const QTemporaryDir pictures;
  auto dialogs = std::make_shared<FakeFileDialogs>();
  dialogs->image = pictures.filePath("reply.png");
  // Wider than the 2000 pixels expected of the uploads further down, so the client has to scale
  // it: 3000 by 1500 must arrive 2000 wide.
  QImage wide(3000, 1500, QImage::Format_RGB32);
  wide.fill(Qt::darkCyan);
  ASSERT_TRUE(wide.save(dialogs->image));
  const RewardsClient app(dialogs);
  const User& user = app.user();
  app.get(navigationProvider).push(Page::taskWall);
  // All later sums are counted from this balance, so the test does not depend on what the demo
  // account starts with.
  const int start = app.points();

  // A block page in place of the answer is no success, and the service credits nothing.
  app.service->script(
      {.path = "/api/tasks/check_in/submit", .response = sandbox::htmlResponse(200, "Blocked")});
  app.openTask("check_in");
  user.press("taskAction");
  EXPECT_TRUE(user.comesToSee(taskText("netErr")));
  EXPECT_EQ(app.points(), start);
  app.service->clearScripts();
  // The sheet is still open after the failure, so the same button tries again without opening the
  // task anew.
  user.press("taskAction");
  EXPECT_TRUE(app.closesWith("approved"));
  EXPECT_TRUE(eventually([&] { return app.points() == start + 5; }));

  app.openTask("follow_x");
  user.press("taskAction");
  EXPECT_TRUE(user.comesToSee(taskText("needHandle")));
  // The handle is given with its at sign here and without it in the next task; both have to be
  // accepted.
  user.type("xHandle", "@vesk_fan");
  user.press("taskAction");
  EXPECT_TRUE(app.closesWith("approved"));

  // The post's id is a number too long for a double; it reaches the service digit for digit.
  app.openTask("repost_x");
  user.type("xHandle", "vesk_fan");
  user.press("taskAction");
  EXPECT_TRUE(app.closesWith("approved"));
  // The check-in brought 5, so following and reposting together account for the other 70.
  EXPECT_TRUE(eventually([&] { return app.points() == start + 75; }));

  app.openTask("join_group");
  user.press("taskAction");
  EXPECT_TRUE(eventually([&] { return app->urls.opened.join(' ').contains("vesk_bot"); }));
  user.press("tgRefresh");
  // Joining the group adds 30 to the 75 reached before.
  EXPECT_EQ(app.points(), start + 105);

  app.openTask("share_post");
  user.type("taskLink", "https://x.example/me/status/7");
  user.press("taskAction");
  EXPECT_TRUE(app.closesWith("submitted"));

  app.openTask("review");
  user.press("pickShot");
  user.press("taskAction");
  EXPECT_TRUE(app.closesWith("submitted"));

  // The video's picture comes from its own host, without the account's token.
  app.openTask("reply");
  // Waits for the request to be recorded, because constFirst below needs a list that is not empty.
  ASSERT_TRUE(eventually([&] { return !app.service->journal("/media/intro.png").isEmpty(); }));
  EXPECT_FALSE(app.service->journal("/media/intro.png").constFirst().headers.contains("authorization"));
  user.press("taskAction");
  EXPECT_TRUE(user.comesToSee(taskText("needPostUrl")));
  user.press("plat_tile_reddit");
  user.type("taskLink", "https://reddit.example/r/vpn/comments/1");
  user.press("pickShot");
  user.press("taskAction");
  EXPECT_TRUE(app.closesWith("submitted"));

  ASSERT_TRUE(eventually([&] { return app.service->journal("/api/tasks/reply/submit").size() == 1; }));
  const QList<sandbox::Request> uploads = app.service->journal("/api/tasks/upload");
  // One upload belongs to the review and one to the reply, the two tasks for which a picture was
  // picked.
  ASSERT_EQ(uploads.size(), 2);
  for (const sandbox::Request& upload : uploads) {
    // An upload without this file, or with content that is no picture, gives a null image of width
    // 0 and fails here as well.
    EXPECT_EQ(QImage::fromData(upload.files.value("file").content).width(), 2000);
  }
  const Json reply = app.service->journal("/api/tasks/reply/submit").constLast().json()["payload"];
  EXPECT_EQ(reply["platform"], "reddit");
  // The answer carries the address that the service gave the uploaded picture, not the path of the
  // local file.
  EXPECT_TRUE(toText(reply["screenshot_url"]).contains("/uploads/"));

  user.press("openShop");
  user.press("redeem_vip_1d");
  user.press("confirmRedeem");
  EXPECT_TRUE(user.comesToSee(taskText("redeemOk", {{"granted", "VIP for 1 day"}})));
  // The tasks that were only submitted brought nothing: 5, 70 and 30 make 105, and the reward
  // takes 100, which leaves 5 more than at the start.
  EXPECT_EQ(app.points(), start + 105 - 100);
}

TEST(RewardsJourney, AWallThatLeavesItsListsOutHasNoneOfThem) {
  const WholeClient app;
  const User& user = app.user();
  app.service->script({.path = "/api/tasks", .response = sandbox::jsonResponse({{"points", 5}})});
  app.get(navigationProvider).go(Page::taskWall);
  EXPECT_TRUE(user.comesToSee(taskText("empty")));
  EXPECT_TRUE(user.texts().contains("5"));
  EXPECT_TRUE(user.sees(taskText("intro")));
  EXPECT_TRUE(user.sees(taskText("seeRewards")));
  EXPECT_FALSE(user.sees(taskText("loadFail")));

  // Only a body that is no object is no wall.
  app.service->clearScripts();
  // Valid JSON all the same, so it is the shape of the body that has to be refused and not its
  // syntax.
  app.service->script({.path = "/api/tasks", .response = sandbox::jsonResponse(Json::array({1, 2}))});
  // Leaving for home and coming back makes the wall load again, this time with the new answer.
  app.get(navigationProvider).go(Page::home);
  app.get(navigationProvider).go(Page::taskWall);
  EXPECT_TRUE(user.comesToSee(taskText("loadFail")));
}

TEST(RewardsJourney, SetsACustomCodeAndSavesThePosterInEveryTheme) {
  const QTemporaryDir saves;
  auto dialogs = std::make_shared<FakeFileDialogs>();
  dialogs->saveFolder = saves.path();
  const RewardsClient app(dialogs);
  const User& user = app.user();
  app.get(navigationProvider).push(Page::invite);
  EXPECT_TRUE(eventually([&] { return user.textOf("inviteCode") == sandbox::kDemoInviteCode; }));

  user.type("customCodeField", "vesk-fan");
  // The refused code is sent with Enter and the accepted one with the button, so both ways are
  // used.
  user.key(Qt::Key_Return);
  EXPECT_TRUE(user.comesToSee(serviceText("codeNotAllowed")));
  user.type("customCodeField", "moon_light");
  user.press("setCustomCode");
  EXPECT_TRUE(eventually([&] { return user.textOf("inviteCode") == "moon_light"; }));
  EXPECT_EQ(user.textOf("inviteLink"), "https://go.vesk.example/moon_light");

  user.press("invite-open-poster-btn");
  for (const QString theme : {"dawn", "obsidian", "gilt", "ocean", "emerald", "aurora"}) {
    user.press("poster-theme-" + theme);
    user.press("poster-save-btn");
    // The theme dawn adds nothing to the file name; ocean, for example, gives
    // vesk-invite-moon_light-ocean.png.
    const QString name =
        theme == "dawn" ? "vesk-invite-moon_light.png" : "vesk-invite-moon_light-" + theme + ".png";
    const QString path = saves.filePath(name);
    // A file that is not there yet loads as a null image, whose size differs, so this goes on
    // until the poster can be read in full size.
    ASSERT_TRUE(eventually([&] { return QImage(path).size() == QSize(1080, 1440); })) << name.toStdString();
    EXPECT_EQ(decodedQrCode(path), "https://go.vesk.example/moon_light") << name.toStdString();
  }
  // The last theme of the list is the one remembered.
  EXPECT_EQ(app->preferences().getString("vesk_poster_theme"), "aurora");
}

TEST(RewardsJourney, TheInvitationPageShowsTheServicesFiguresAndNothingOfALoadItLeft) {
  const WholeClient app;
  const User& user = app.user();
  const QString info = "/api/user/invite";
  app.service->script({.path = info,
                       .response = sandbox::jsonResponse(
                           {{"invite_code", "ab12"}, {"total_earned_usdt", 1.005}, {"balance_usdt", 2.675}}),
                       .times = 1});
  app.get(navigationProvider).push(Page::invite);
  EXPECT_TRUE(eventually([&] { return user.textOf("inviteCode") == "ab12"; }));
  // Neither amount has an exact double: 1.005 and 2.675 are both stored slightly too low, so plain
  // rounding to two places would show 1.00 and 2.67.
  EXPECT_TRUE(user.sees("$1.01") && user.sees("$2.68")) << "halves away from zero";

  // The page is closed while its information is still on the way; the wording that came with it stays out.
  app.service->script({.path = "/api/user/config/invite-text",
                       .response = sandbox::jsonResponse({{"texts", {{"inviteRulesTitle", "Late wording"}}}}),
                       .times = 1});
  app.service->script(
      {.path = info, .response = sandbox::jsonResponse({{"invite_code", "late01"}}), .held = true});
  Navigation& navigation = app.get(navigationProvider);
  const auto close = [&] {
    // The pointer turns null when the widget is destroyed, so this waits for the page's real end
    // and not just for its leaving the screen. Without the page it would succeed at once, which is
    // why its code field is awaited before the second close.
    const QPointer<QWidget> page = user.find("inviteCode");
    navigation.go(Page::home);
    return eventually([&] { return page.isNull(); });
  };
  ASSERT_TRUE(close());
  // Counted before the page is opened again, so that a larger number can only come from a new
  // request, the one that is held.
  const qsizetype asked = app.service->journal(info).size();
  navigation.push(Page::invite);
  ASSERT_TRUE(
      eventually([&] { return app.service->journal(info).size() > asked && user.find("inviteCode"); }));
  ASSERT_TRUE(close());
  ASSERT_TRUE(eventually([&] {
    // Released on every turn, so that a request held after one release is let go by the next. The
    // cached code late01 then proves that the answer arrived although the page was gone.
    app.service->release();
    return app->preferences().getString(kCachedInviteInfoKey).value_or("").contains("late01");
  }));
  // Gives a late change of the wording its chance to happen; checking at once could miss it.
  settle();
  EXPECT_NE(serviceText("inviteRulesTitle"), "Late wording");
}

}  // namespace
}  // namespace vesk
