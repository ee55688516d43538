// The shell of the whole client, around stand-in pages.

#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>

#include "core/localization/locale_preferences.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/session.h"
#include "features/auth/data/sign_in.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "features/profile/notifier/active_profile.h"
#include "features/proxy/notifier/proxies_overview_notifier.h"
#include "features/shell/notifier/breakpoints.h"
#include "features/shell/widget/navigation.h"
#include "sandbox/service/demo_data.h"
#include "support/stand_in_pages.h"
#include "support/whole_client.h"
#include "ui/layout/scroll_view.h"
#include "ui/theme/theme_preferences.h"

namespace vesk {
namespace {

// Each test gets a fresh client whose pages only show their name after "page:" and, where they
// have one, their parameter. That lets the tests read from the screen which page is open.
struct ShellJourney : testing::Test {
  const User& user() const { return app.user(); }
  Navigation& navigation() const { return app.get(navigationProvider); }
  // Joins all the page names on screen, so two pages shown at once give "home settings" and match
  // no single name. An equal name therefore also says that no other page is left.
  QString shownPage() const { return user().texts().filter("page:").join(' ').remove("page:"); }
  QString location() const { return app.get(routerProvider).location().toString(); }

  WholeClient app{{.prepare = useStandInPages}};
};

// The limits belong to the wider side: 600 is a tablet already, while 599.9 is still mobile, so
// fractional widths fall into no gap.
static_assert(breakpointOf(599.9) == Breakpoints::mobile && breakpointOf(600) == Breakpoints::tablet &&
              breakpointOf(840) == Breakpoints::desktop);

TEST_F(ShellJourney, ResizingAcross600SwapsTheShellsAndKeepsThePlace) {
  navigation().go(Page::perAppProxy);
  user().type("note", "half typed");
  app.resize(599, 660);
  // The narrow shell has an account tab and the wide one an orders tab. The tests tell the two
  // apart by these.
  EXPECT_TRUE(user().find("tab:account") && !user().find("tab:orders"));
  EXPECT_EQ(location(), "/settings/route-options/per-app-proxy");
  EXPECT_EQ(user().textOf("note"), "half typed");
  // The page was reached in one jump, yet back climbs its path level by level: per-app-proxy,
  // route-options, settings, and then home.
  for (const char* expected : {"routeOptions", "settings", "home"}) {
    user().press("back");
    EXPECT_EQ(shownPage(), expected);
  }

  // These tabs exist in both shells, so the page must survive the swap in either direction.
  for (const QString tab : {"nodes", "plans", "home"}) {
    user().press("tab:" + tab);
    app.resize(600, 660);
    EXPECT_TRUE(user().find("tab:orders") && !user().find("tab:account"));
    EXPECT_EQ(shownPage(), tab);
    app.resize(599, 660);
    EXPECT_EQ(shownPage(), tab);
  }

  // The slash and the space would break up the path if the id were not encoded in it, and the page
  // must get them back unchanged.
  navigation().go(Page::profileDetails, {{"id", "a/b c"}});
  EXPECT_EQ(shownPage(), "profileDetailsa/b c");
  app.resize(900, 660);
  EXPECT_EQ(location(), "/home") << "the wide table has no such route";
}

TEST_F(ShellJourney, AResizeAcross600AndBackWithinOneTurnLeavesThePageAsItWas) {
  app.resize(599, 660);
  navigation().go(Page::profileDetails, {{"id", "7"}});
  ASSERT_EQ(shownPage(), "profileDetails7");
  // Resizes the window directly, so no turn of the event loop lies between the two sizes. A shell
  // that was swapped at once would lose the place at 700 and end at /home, as in the test above.
  app.root().resize(700, 660);  // The wide table has no such page.
  app.root().resize(599, 660);
  EXPECT_EQ(shownPage(), "profileDetails7");
  EXPECT_EQ(location(), "/home/profile-details/7");
}

TEST_F(ShellJourney, TheRailFindsABranchWhereItWasLeftAndStartsTheCurrentOneOver) {
  navigation().go(Page::general);
  // The settings tab occurs twice. Coming from home it finds the branch where it was left, on
  // general; after orders it starts over at settings. The support page is pushed, so back returns
  // to the page beneath it.
  const std::pair<const char*, const char*> steps[] = {
      {"tab:home", "home"},         {"tab:settings", "general"},  {"tab:orders", "orders"},
      {"tab:settings", "settings"}, {"supportButton", "support"}, {"back", "settings"},
      {"accountCard", "account"}};
  for (const auto& [control, expected] : steps) {
    user().press(control);
    EXPECT_EQ(shownPage(), expected) << "after " << control;
  }

  navigation().go(Page::about);
  EXPECT_EQ(shownPage(), "about") << "the pushed page has made way";
  // The about page belongs to the settings branch, so that tab is the selected one although a jump
  // and not the rail led there.
  EXPECT_EQ(navigation().selectedTab(), Page::settings);
  // A path that no route matches ends at home instead of an empty shell.
  app.get(routerProvider).go(QUrl("/no/such/page"));
  EXPECT_EQ(shownPage(), "home");
}

TEST_F(ShellJourney, InterruptedTransitionsEndOnTheLastPageInItsPlace) {
  navigation().go(Page::settings);
  user().waitFor("page:settings");
  AppTheme::setMotion(true);
  // Motion is a static setting that later tests share. It is switched off again on leaving the
  // scope, also when the test ends early.
  const Finally stopMotion([] { AppTheme::setMotion(false); });
  // Each jump starts as soon as the views have settled, without waiting for the page before it to
  // arrive, so the transitions cut each other off.
  for (const Page page : {Page::general, Page::perAppProxy, Page::settings, Page::dnsOptions}) {
    navigation().go(page);
    settleViews();
  }
  EXPECT_TRUE(eventually([&] { return shownPage() == "dnsOptions"; })) << shownPage();
  // The name alone would not show a page that stopped halfway through its slide. Its back button
  // has to be near the left edge of the window.
  EXPECT_LT(user().waitFor("back").mapTo(&app.root(), QPoint()).x(), 180);
  user().press("back");
  EXPECT_TRUE(eventually([&] { return shownPage() == "settings"; })) << shownPage();
}

TEST_F(ShellJourney, ThemeAndLanguageChangeLiveAndPersianMirrors) {
  // Samples one pixel low in the window, where the background shows. The views settle first, or
  // the old colours would be grabbed.
  const auto background = [&] {
    settleViews();
    return app.root().grab().toImage().pixelColor(490, 640);
  };
  const auto railIsLeft = [&] { return user().waitFor("tab:home").mapTo(&app.root(), QPoint()).x() < 490; };
  EXPECT_GT(background().lightness(), 240);
  app.get(themePreferencesProvider).changeThemeMode(AppThemeMode::black);
  // The black theme is pure black, so it is compared exactly. The light and dark ones are judged
  // by their lightness, which runs from 0 to 255.
  EXPECT_EQ(background(), QColor(Qt::black));
  app.get(themePreferencesProvider).changeThemeMode(AppThemeMode::system);
  EXPECT_GT(background().lightness(), 240);
  // The mode is on system at this point, so the window has to follow the desktop's theme without a
  // call of its own.
  app->system.theme->isDark.set(true);
  EXPECT_LT(background().lightness(), 40);

  app.get(localePreferencesProvider).changeLocale(AppLocale::zhCn);
  EXPECT_EQ(user().textOf("tab:home"), "首页");
  // The tray menu lies outside the window, so its labels have to be translated anew as well.
  EXPECT_EQ(app->system.tray->menu.last().label, "退出 Vesk");
  EXPECT_TRUE(railIsLeft());
  // Persian is written from right to left, so the rail changes sides. Chinese before it changed
  // the words and left the rail where it was.
  app.get(localePreferencesProvider).changeLocale(AppLocale::fa);
  EXPECT_FALSE(railIsLeft());
}

TEST_F(ShellJourney, TheRailAndDialogsWorkByKeyboardAlone) {
  // Down only moves the focus, Return opens the page and leaves the focus on the tab, Right steps
  // into the page, and Left comes back to the tab.
  const std::pair<Qt::Key, const char*> steps[] = {{Qt::Key_Down, "tab:nodes"},
                                                   {Qt::Key_Return, "tab:nodes"},
                                                   {Qt::Key_Right, "First"},
                                                   {Qt::Key_Down, "Second"},
                                                   {Qt::Key_Left, "tab:nodes"}};
  for (const auto& [key, expected] : steps) {
    user().key(key);
    EXPECT_EQ(user().focused(), expected);
  }
  EXPECT_EQ(shownPage(), "nodes");

  // Two dialogs lie on top of each other. The keys must reach the upper one alone, so the lower
  // one is still unanswered after the first has been confirmed.
  const Task<bool> refused = app.get(dialogNotifierProvider).showConfirmation("Below", "Sure?");
  const Task<bool> confirmed = app.get(dialogNotifierProvider).showConfirmation("Above", "Sure?");
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}) user().key(key);
  EXPECT_TRUE(await(confirmed));
  EXPECT_FALSE(refused.isDone());
  // Escape counts as a refusal, so the task ends with false. The focus then returns to the tab
  // that had it before the dialogs opened.
  user().key(Qt::Key_Escape);
  EXPECT_FALSE(await(refused));
  EXPECT_EQ(user().focused(), "tab:nodes");
}

TEST_F(ShellJourney, TheGateStandsInFrontUntilThereIsAnEmail) {
  EXPECT_TRUE(user().sees(sandbox::kDemoEmail));
  // Signing out or in does not move the gate on its own; the notification after it does. That is
  // why the page is still the gate between login() and the second notification.
  await(app.get(sessionProvider).logout(false));
  app.get(accountEventsProvider).notifyAccountChanged();
  EXPECT_EQ(shownPage(), "authGate");
  EXPECT_FALSE(user().find("tab:home"));

  await(app.get(signInProvider).login(sandbox::kDemoEmail, sandbox::kDemoPassword));
  EXPECT_EQ(shownPage(), "authGate") << "until it has finished its work";
  app.get(accountEventsProvider).notifyAccountChanged();
  EXPECT_EQ(shownPage(), "home");
}

TEST_F(ShellJourney, AProfileLinkOpensTheSheetOverHomeAlsoByWayOfTheIntro) {
  // Holds an encoded address, a plus sign and a hash. The sheet shows the link as it got it, so
  // decoding or cutting it anywhere on the way would show.
  const QString link = "v2ray://import?url=https%3A%2F%2Fa.example%2Fs+t&name=One#Two";
  navigation().go(Page::general);
  app.host().openLink(link);
  EXPECT_TRUE(user().comesToSee("add:" + link));
  user().key(Qt::Key_Escape);
  EXPECT_EQ(shownPage(), "home");

  // With the intro still to be done, the link goes to the intro page first and is kept there.
  // Completing the intro must then open the sheet with the same link.
  await(app.get(Preferences::introCompleted).update(false));
  app.host().openLink(link);
  EXPECT_TRUE(user().comesToSee("page:intro" + link));
  await(app.get(Preferences::introCompleted).update(true));
  EXPECT_TRUE(user().comesToSee("add:" + link));
  user().key(Qt::Key_Escape);
  EXPECT_EQ(shownPage(), "home") << "only one sheet was open";
}

TEST_F(ShellJourney, OfLinksThatArriveTogetherOnlyTheLastOpensASheet) {
  // Both links arrive before anything is awaited, so the first has no sheet yet when the second
  // replaces it.
  app.host().openLink("v2ray://first");
  app.host().openLink("v2ray://second");
  EXPECT_TRUE(user().comesToSee("add:v2ray://second"));
  EXPECT_FALSE(user().sees("add:v2ray://first"));
  user().key(Qt::Key_Escape);
  // A single Escape has to leave nothing open. A second sheet under the first would still count
  // here.
  EXPECT_FALSE(app.get(overlaysProvider).isAnyOpen()) << "no sheet lay beneath";

  app.host().openLink("v2ray://third");
  EXPECT_TRUE(user().comesToSee("add:v2ray://third")) << "a link on its own still opens its sheet";
}

TEST_F(ShellJourney, PastingOpensTheSheetExceptInATextField) {
  QGuiApplication::clipboard()->setText("https://a.example/sub");
  user().key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(user().comesToSee("add:https://a.example/sub"));
  user().key(Qt::Key_Escape);

  // Gives the text field the focus, so the same keys now belong to the field and must not open the
  // sheet.
  user().press("note");
  user().key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(user().textOf("note"), "https://a.example/sub");
  EXPECT_FALSE(app.get(overlaysProvider).isAnyOpen());
}

// Names the enabled controls on screen that a floating button lies over, wholly or in part.
QStringList controlsUnder(const WholeClient& app, const QString& name, const QString& where) {
  const QWidget& root = app.root();
  const QWidget& button = app.user().waitFor(name);
  // Every rectangle is mapped to the window's coordinates, since those of widgets with different
  // parents cannot be compared.
  const QRect floating(button.mapTo(&root, QPoint()), button.size());
  QStringList covered;
  for (const QWidget* control : root.findChildren<QWidget*>()) {
    // Skips what a user cannot operate: hidden or disabled controls and those that Tab does not
    // reach. The button itself and the widgets inside it are left out as well.
    if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus) ||
        control == &button || button.isAncestorOf(control))
      continue;
    QRect shown(control->mapTo(&root, QPoint()), control->size());
    // Cuts the control down to what each widget around it lets through. A row that is scrolled out
    // of its list ends up with an empty rectangle and covers nothing. The walk ends at the root,
    // an ancestor of every widget found.
    for (const QWidget* outer = control->parentWidget(); outer != &root; outer = outer->parentWidget())
      shown &= QRect(outer->mapTo(&root, QPoint()), outer->size());
    if (shown.intersects(floating)) {
      // A control without an object name is reported by its spoken text, so that the failure
      // message still tells which one it is.
      const auto* element = dynamic_cast<const Element*>(control);
      covered.append(
          where + ": " +
          (control->objectName().isEmpty() && element ? element->spokenText() : control->objectName()));
    }
  }
  return covered;
}

TEST(ShellFloatingButtons, CoverNoControlOfAnyPageAtAnyWidth) {
  // Thirty nodes make the list long enough to reach down to where the buttons float.
  const WholeClient app({.nodes = 30});
  ASSERT_TRUE(app.hasProfile());
  const QString profile = app.get(activeProfileProvider).profile().get()->id;
  Navigation& navigation = app.get(navigationProvider);
  QStringList covered;
  // Takes in both sides of each limit, 599 and 600 as well as 839 and 840, where the layout
  // changes.
  for (const int width : {368, 400, 599, 600, 700, 839, 840, 980, 1280}) {
    app.resize(width, 660);
    for (const Page page : enumValues<Page>()) {
      navigation.go(page,
                    page == Page::profileDetails ? RouteParameters{{"id", profile}} : RouteParameters());
      // These two pages show their controls late, and measuring before that would find nothing to
      // cover.
      if (page == Page::home) app.user().waitFor("home_connection_button");
      if (page == Page::proxies) app.user().waitFor("Test delay");
      // A pushed page lies over the shell, button and all.
      if (app.get(overlaysProvider).isAnyOpen() || !app.user().find("supportButton")) continue;
      const QString where = toText(page) + " at " + QString::number(width);
      covered += controlsUnder(app, "supportButton", where);
      // The nodes page has a floating button of its own, which must keep clear of the controls
      // too, the support button among them.
      if (page == Page::proxies) covered += controlsUnder(app, "Test delay", where);
    }
  }
  EXPECT_THAT(covered, testing::IsEmpty());

  // Where the two lay over each other, a press at the test button's middle opened the chat.
  app.resize(980, 660);
  navigation.go(Page::proxies);
  app.user().press("Test delay");
  EXPECT_FALSE(app.get(overlaysProvider).isAnyOpen());
  EXPECT_TRUE(eventually([&] {
    // Until there is a group, an empty one stands in, so the check is false and is tried again. A
    // delay other than 0 shows that the press reached the test button.
    const auto group = app.get(proxiesOverviewNotifierProvider).group().get().value_or(OutboundGroup());
    return std::ranges::any_of(group.items, [](const OutboundInfo& node) { return node.urlTestDelay != 0; });
  })) << "the nodes were probed";
}

constexpr int kLongPageRows = 20;

// The nodes page is longer than the window: a field, and rows under it.
void useLongPage(ClientRun& run) {
  useStandInPages(run);
  run.get(destinationsProvider).pages[Page::nodes] = [](const PageContext&) {
    Views controls{textField({}, {.label = "Note"}).named("note")};
    for (int row = 1; row <= kLongPageRows; ++row)
      controls.append(listTile({.title = concat("Row ", row), .onTap = [] {}}));
    return page({.title = "page:nodes"}, pageBody(column(controls)));
  };
}

TEST(ShellWithALongPage, TheArrowsGoFromControlToControlInSightAndOnToTheNavigationAtTheEdge) {
  const WholeClient app({.prepare = useLongPage});
  const User& user = app.user();
  // Whole, inside the scroll view around it.
  const auto inSight = [&] {
    const QWidget* focused = app.root().window()->focusWidget();
    const QWidget* view = focused;
    while (view && !dynamic_cast<const ScrollView*>(view)) view = view->parentWidget();
    // A control outside any scroll view, such as a tab, cannot be scrolled away and counts as in
    // sight. Within one, its whole rectangle has to fit into the visible part.
    return focused &&
           (!view || view->rect().contains(QRect(focused->mapTo(view, QPoint()), focused->size())));
  };
  const QString last = concat("Row ", kLongPageRows);
  // What follows once the last row has the focus. The narrow shell has its tabs below, so Down
  // goes by way of the support button to the tab, and Up re-enters the page at its top. The wide
  // shell has them at the side: Down stops at the support button, and Left and Right change
  // between rail and page.
  const struct {
    int width;
    QList<std::pair<Qt::Key, QString>> atTheEdge;
  } cases[] = {
      {599,
       {{Qt::Key_Down, "supportButton"},
        {Qt::Key_Down, "tab:nodes"},
        {Qt::Key_Up, "Note"},
        {Qt::Key_Up, "tab:nodes"}}},
      {900,
       {{Qt::Key_Down, "supportButton"},
        {Qt::Key_Down, "supportButton"},
        {Qt::Key_Up, last},
        {Qt::Key_Left, "tab:nodes"},
        {Qt::Key_Right, "Note"}}},
  };
  for (const auto& [width, atTheEdge] : cases) {
    SCOPED_TRACE(width);
    app.resize(width, 660);
    user.press("tab:nodes");
    // Starts each width from the field at the top, so that exactly one Down leads to each row.
    user.press("note");
    for (int row = 1; row <= kLongPageRows; ++row) {
      user.key(Qt::Key_Down);
      EXPECT_EQ(user.focused(), concat("Row ", row));
      EXPECT_TRUE(inSight()) << row;
    }
    for (const auto& [key, expected] : atTheEdge) {
      user.key(key);
      EXPECT_EQ(user.focused(), expected) << "after the key " << key;
      EXPECT_TRUE(inSight()) << expected;
    }
  }
}

TEST(ShellWithoutPages, OffersNothingThatLeadsNowhere) {
  // The table of pages is empty. Neither a jump to a page nor a link may then bring up a button, a
  // label or a sheet.
  const WholeClient app({.prepare = [](ClientRun& run) { run.overrideValue(destinationsProvider, {}); }});
  app.get(navigationProvider).go(Page::general);
  app.host().openLink("v2ray://import");
  EXPECT_THAT(app.user().texts(), testing::Not(testing::Contains("Settings")));
  EXPECT_FALSE(app.user().find("supportButton") || app.get(overlaysProvider).isAnyOpen());
}

}  // namespace
}  // namespace vesk
