// The home page's frame, its switches and chips, and its announcements sheet, in the real client's window.

#include <gtest/gtest.h>

#include <QPointer>

#include "features/home/widget/announcements.h"
#include "features/home/widget/service_mode_switch.h"
#include "kestrincore/options/config_options.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/animation_clock.h"
#include "support/kit_window.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

TEST(HomePage, TheNarrowContentIsCappedByTheWindowsShorterSide) {
  const WholeClient app;
  struct Case {
    QSize window;
    int content;  // What the page gives it, or the cap.
  };
  // At this width the page is narrow and gets 614 beside the rail.
  for (const Case& each : {Case{{770, 590}, 600}, Case{{770, 601}, 614}}) {
    app.resize(each.window.width(), each.window.height());
    EXPECT_EQ(app.user().waitFor("home_content").width(), each.content) << each.window.height();
    EXPECT_EQ(app.user().waitFor("home_main_card").width(), each.content - 32) << each.window.height();
  }
}

// The connect button and the connected time's block that a resize leaves in place are the count that runs
// on; one built anew starts again from none. (Their widgets are compared, not the time shown, which a
// reconnect of the healing checks may start again too.)
struct ConnectedBlocks {
  explicit ConnectedBlocks(const User& user)
      : button(&user.waitFor("home_connection_button")), elapsed(&user.waitFor("connected_elapsed")) {}
  bool kept() const { return button && elapsed; }
  QPointer<QWidget> button;
  QPointer<QWidget> elapsed;
};

// Past 600 the rail takes its share (156), so up to a window of 795 the page stays narrow, also when the
// window gets there in one step from under 600 and so is first laid out without the rail.
TEST(HomePage, TheConnectedTimeRunsOnUntilThePageChangesItsForm) {
  const WholeClient app;
  app.resize(590, 700);
  ASSERT_TRUE(app.connect());
  const ConnectedBlocks narrow(app.user());
  for (const int width : {620, 590, 700, 590, 795, 640}) {
    app.resize(width, 700);
    EXPECT_EQ(app.user().find("tab:orders") != nullptr, width >= 600) << width << ": the rail";
    EXPECT_TRUE(narrow.kept()) << width << ": the same narrow form";
  }
  app.resize(980, 700);
  EXPECT_FALSE(narrow.button) << "the wide form's own button";
  EXPECT_FALSE(narrow.elapsed) << "the wide form's own count";
}

// Each resize of a turn is laid out at once, with the width class of the turn before; the form is settled
// with the last of them, so a window that crosses into the other form and comes back within one keeps the
// blocks.
TEST(HomePage, AResizeIntoTheOtherFormAndBackWithinOneTurnKeepsTheConnectedTime) {
  const WholeClient app;
  app.resize(980, 700);
  ASSERT_TRUE(app.connect());
  struct Case {
    int settled;  // Wide beside the rail from 796.
    std::vector<int> turn;
  };
  const Case cases[] = {{980, {700, 980}}, {980, {590, 980}}, {700, {980, 700}}, {700, {590, 980, 700}}};
  for (const Case& each : cases) {
    if (app.root().width() != each.settled) app.resize(each.settled, 700);
    const ConnectedBlocks before(app.user());
    for (const int width : each.turn) app.root().resize(width, 700);
    settleViews();
    EXPECT_TRUE(before.kept()) << each.settled << " " << each.turn.front();
  }
}

TEST(HomePage, TheServiceModeSwitchGrowsSmallerAsAWholeRatherThanBreakAWord) {
  AuthI18n::setLocale("en");
  TestContainer container;
  const auto heightIn = [&](int room) {
    const View shown = desktopServiceModeSwitch(container);
    const View place = column(shown).width(room);
    const KitWindow window(place, {400, 100});
    const QWidget& chip = window.user.waitFor("desktop_mode_system_proxy");
    EXPECT_LE(chip.mapTo(place, QPoint(0, 0)).x(), 3) << room << ": at the start";
    EXPECT_LE(chip.parentWidget()->width(), room);
    return chip.height();
  };
  const int whole = heightIn(400);
  EXPECT_LE(heightIn(180), whole) << "each label on one line";
}

TEST(HomePage, TheServiceModeSwitchMovesBetweenItsLooksOver160Ms) {
  AuthI18n::setLocale("en");
  TestContainer container;
  auto& mode = container.get(ConfigOptions::serviceMode);
  await(mode.update(ServiceMode::systemProxy));
  AnimationClock animations;
  const KitWindow window(desktopServiceModeSwitch(container), {400, 100});
  const auto ink = [&] {
    settleViews();
    const auto* label = dynamic_cast<Element*>(&window.user.waitFor("System Proxy"));
    return label->inheritedStyle().foreground().resolve();
  };
  const auto frames = [&animations](Duration span) {
    for (Duration passed{}; passed < span; passed += 10ms) {
      animations.pass(10ms);
      settle();
    }
  };
  const QColor active = ink();
  await(mode.update(ServiceMode::tun));
  frames(20ms);
  const QColor leaving = ink();
  frames(180ms);
  const QColor inactive = ink();
  EXPECT_NE(leaving, active) << "on its way";
  EXPECT_NE(leaving, inactive);
  frames(100ms);
  EXPECT_EQ(ink(), inactive) << "where it stays";
}

TEST(HomePage, TheSvipChipPaintsItsWordsInTheTiersColoursOnAFaintWash) {
  const WholeClient app({.prepareService = [](TestService& service) {
    sandbox::Account& demo = *service->state()->accounts.withEmail(sandbox::kDemoEmail);
    demo.tier = "svip";
    demo.expiresAt = QDateTime::currentDateTimeUtc().addDays(30);
  }});
  ASSERT_TRUE(app.user().comesToSee("Vesk SVIP"));
  settleViews();
  const QImage chip = app.user().waitFor("home_status_chip").grab().toImage();
  EXPECT_GT(chip.pixelColor(4, chip.height() / 2).lightness(), 200) << "the wash, in the light theme";
  int inked = 0;
  for (int x = 0; x < chip.width(); ++x) {
    const QColor seen = chip.pixelColor(x, chip.height() / 2);
    inked += seen.hsvSaturation() > 120 && seen.value() > 120;
  }
  EXPECT_GT(inked, 3) << "the words";
}

TEST(HomePage, ALongAnnouncementListScrollsInAnAreaOfAtMost62PercentOfTheWindow) {
  const WholeClient app;
  app.resize(980, 700);
  std::string body;
  for (int word = 0; word < 60; ++word) body += "Several words of a body. ";
  QList<Json> announcements;
  for (int index = 1; index <= 9; ++index)
    announcements.append(Json{{"title_en", "Notice " + std::to_string(index)}, {"content_en", body}});
  showAnnouncementSheet(app, announcements);
  const int list = app.user().waitFor("announcement_list").height();
  EXPECT_LE(list, 0.62 * 700);
  EXPECT_GE(list, 0.62 * 700 - 1) << "the list itself gets the whole share";
  EXPECT_GT(app.user().waitFor("announcement_sheet").height(), list + 40) << "beside the header and paddings";
  const auto* panel = dynamic_cast<Element*>(app.user().waitFor("announcement_sheet").parentWidget());
  ASSERT_TRUE(panel);
  EXPECT_EQ(std::pair(panel->decoration.topRadius, panel->decoration.bottomRadius), std::pair(20.0, 0.0))
      << "its top corners only";
}

}  // namespace
}  // namespace vesk
