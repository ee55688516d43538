#include "support/animation_clock.h"
#include "support/kit_window.h"
#include "ui/router/page_stack.h"
#include "ui/theme/theme_preferences.h"

namespace vesk {
namespace {

using testing::ElementsAre;

const QString kLong = QString("several words that wrap ").repeated(8);

Task<std::optional<int>> ask(KitWindow& window, int answer, std::optional<Close<int>>& handle) {
  return window.overlays.showDialog<int>([&](const Close<int>& close) {
    handle = close;
    return dialog("Question", text(kLong), {textButton("No", close), textButton("Yes", close.with(answer))});
  });
}

// The largest difference between two pictures of one size, in any channel of any pixel.
int largestDifference(const QImage& one, const QImage& other) {
  int largest = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y);
      const QRgb b = other.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
    }
  }
  return largest;
}

TEST(KitPaint, AShadowKeptForItsLookLandsWhereItsLayersWouldAndFollowsAChange) {
  const State<bool> deep;
  const State<double> opacity(1);
  const View card = stack().size(80).round().background(colors::white).opacity(opacity).shadow([deep] {
    return deep.get() ? Shadow{colors::black.opacity(0.4), 12, 8}
                      : Shadow{colors::primary.opacity(0.35), 18, 6};
  });
  const KitWindow window(center(card), {240, 240});
  const auto shot = [&] {
    settleViews();
    return window.root->grab().toImage();
  };
  const QImage kept = shot();
  opacity.set(0.999);
  // Layers blended onto nothing and then onto the window round a little differently.
  EXPECT_LE(largestDifference(shot(), kept), 4) << "as drawn layer by layer onto the window";
  opacity.set(1);
  deep.set(true);
  EXPECT_GT(largestDifference(shot(), kept), 20);
  deep.set(false);
  EXPECT_EQ(shot(), kept);
}

// A large box's shadow is pieced together from a small one's: corners, strips and middle alike.
TEST(KitPaint, ALargeShadowPiecedFromASmallOneLandsWhereItsLayersWould) {
  const State<double> opacity(1);
  const View card = stack()
                        .size(620, 280)
                        .radius(24, 6, 16)
                        .background(colors::white)
                        .opacity(opacity)
                        .shadow(Shadow{colors::black.opacity(0.3), 20, 8});
  const KitWindow window(center(card), {760, 420});
  const auto shot = [&] {
    settleViews();
    return window.root->grab().toImage();
  };
  for (const bool rightToLeft : {false, true}) {
    window.root->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    opacity.set(1);
    const QImage pieced = shot();
    opacity.set(0.999);
    EXPECT_LE(largestDifference(shot(), pieced), 4) << (rightToLeft ? "right to left" : "left to right");
  }
}

TEST(KitLayout, WrappedTextPushesItsNeighboursAtAnyDepthAndMirrors) {
  const View label = text(kLong);
  const View button = textButton("Remove", [] {});
  const View below = text("below");
  const KitWindow window(
      scrollView(column(card(row(icon(icons::info), column(row(label)), stretch(), button)), below)));
  const auto boxOf = [&](QWidget* view) {
    return QRect(view->mapTo(window.root.get(), QPoint()), view->size());
  };
  const QRect wide = boxOf(label);

  window.root->resize(300, 500);
  settleViews();
  EXPECT_GT(boxOf(label).height(), wide.height());
  EXPECT_GT(boxOf(below).top(), boxOf(label).bottom());
  EXPECT_LT(boxOf(label).right(), boxOf(button).left());
  EXPECT_EQ(boxOf(button).width(), button.element()->sizeHint().width());

  setTranslations(AppLocale::fa);
  settleViews();
  EXPECT_GT(boxOf(label).left(), boxOf(button).right());
  setTranslations(AppLocale::en);
}

TEST(KitLayout, ATableLinesUpItsColumnsAndCutsNoWordWhileTheyAllFit) {
  const View label = text("Extraordinarily");
  const View other = text("a");
  const View wide =
      table(row(label.expand(1), text("b").expand(3)), row(other.expand(1), text("c").expand(3)));
  const View narrow = text("narrow");
  const KitWindow window(firstFitting({wide, narrow}), {360, 200});
  const int word =
      QFontMetrics(label.element()->inheritedStyle().font()).horizontalAdvance("Extraordinarily");
  EXPECT_GT(word, 360 / 4) << "more than its weight's share";
  EXPECT_GE(label.element()->width(), word);
  EXPECT_EQ(other.element()->width(), label.element()->width());
  EXPECT_TRUE(wide.element()->isVisible());
  EXPECT_FALSE(narrow.element()->isVisible());

  window.root->resize(word - 10, 200);
  settleViews();
  EXPECT_FALSE(wide.element()->isVisible());
  EXPECT_TRUE(narrow.element()->isVisible());
  for (QWidget* item : window.root->findChildren<QWidget*>()) {
    if (item->isVisible())
      EXPECT_LE(item->mapTo(window.root.get(), item->rect().bottomRight()).x(), word - 10);
  }
}

TEST(KitLayout, ALongListBuildsOnlyWhatShowsAndWhatChanged) {
  const State<QList<int>> model;
  for (int number = 0; number < 2000; ++number) model.update([&](auto& all) { all.append(number); });
  int built = 0;
  const KitWindow window(scrollView(lazyColumn(model, 50, [&](int number) {
                           ++built;
                           return text(concat("row ", number));
                         })).named("list"));
  EXPECT_TRUE(window.user.find("row 0"));
  window.user.scroll("list", 5000);
  EXPECT_TRUE(window.user.find("row 1999"));
  EXPECT_LT(std::exchange(built, 0), 40);

  model.update([](auto& all) { all.last() = -1; });
  EXPECT_TRUE(window.user.find("row -1"));
  EXPECT_EQ(built, 1);
  model.set({7});
  EXPECT_THAT(window.user.texts(), ElementsAre("row 7"));
}

TEST(KitOverlays, StackedDialogsCloseByIdentityAndAnswerOnce) {
  KitWindow window(text("page"));
  std::optional<Close<int>> lower;
  std::optional<Close<int>> upper;
  const auto first = ask(window, 1, lower);
  const auto second = ask(window, 2, upper);
  (*lower)(10);
  (*lower)(11);
  EXPECT_EQ(await(first), 10);
  EXPECT_FALSE(second.isDone());
  window.user.press("Yes");
  EXPECT_EQ(await(second), 2);
  EXPECT_THAT(window.user.texts(), ElementsAre("page"));

  const auto barred = ask(window, 3, lower);
  window.user.clickAt({2, 2});
  EXPECT_EQ(await(barred), std::nullopt);
  const auto orphaned = ask(window, 4, lower);
  window.root.reset();
  EXPECT_EQ(await(orphaned), std::nullopt);
  EXPECT_EQ(await(ask(window, 5, lower)), std::nullopt);
}

TEST(KitOverlays, TheKeyboardStaysInsideAndComesBack) {
  KitWindow window(column(textButton("Behind", [] {})));
  window.user.key(Qt::Key_Tab);
  std::optional<Close<int>> close;
  const auto answer = ask(window, 1, close);
  for (const char* stop : {"No", "Yes", "No"}) {
    window.user.key(Qt::Key_Tab);
    EXPECT_EQ(window.user.focused(), stop);
  }
  window.user.key(Qt::Key_Escape);
  ASSERT_TRUE(answer.isDone());
  EXPECT_EQ(answer.result(), std::nullopt);
  EXPECT_EQ(window.user.focused(), "Behind");
}

TEST(KitOverlays, AToastReplacesTheLastAndKeepsItsOwnTime) {
  KitWindow window(stack());
  auto& toasts = window.container.get(inAppNotificationControllerProvider);
  toasts.showErrorToast("first");
  window.container.clock.advance(4s);
  toasts.showErrorToast("second");
  window.container.clock.advance(4s);
  EXPECT_THAT(window.user.texts(), ElementsAre("second"));
  window.container.clock.advance(1s);
  EXPECT_THAT(window.user.texts(), ElementsAre());
}

TEST(KitOverlays, NoticesLetPressesThroughToWhatLiesUnderThemSaveOnTheirOwnAction) {
  int under = 0;
  int undone = 0;
  KitWindow window(stack().named("page").onTap([&] { ++under; }));
  Notices& notices = window.container.get(noticesProvider);
  notices.show({.message = "Saved"});
  notices.showSnackBar({.message = "Removed", .actionLabel = "Undo", .action = [&] { ++undone; }});
  for (const char* notice : {"toast", "Saved", "Removed"}) window.user.press(notice);
  EXPECT_EQ(under, 3);
  window.user.press("Undo");
  EXPECT_EQ(undone, 1);
  EXPECT_EQ(under, 3);
  EXPECT_FALSE(window.user.find("Removed"));
}

TEST(KitControls, TakeRealInput) {
  const State<QString> code;
  const State<bool> on;
  const State<bool> loading(true);
  const State<int> mode;
  int presses = 0;
  const KitWindow window(
      column(appTextField(code, {.label = "Code", .maxLength = 4, .filter = digitsOnly}),
             dynamic([on] { return switchTile({.title = on.get() ? "On" : "Off"}, on, into(on)); }),
             dropdown({{"Smart"}, {"Global"}}, mode, into(mode)),
             appButton("Pay", [&] { ++presses; }, AppButtonVariant::primary, {.loading = loading})));
  window.user.type("Code", "1a2-345");
  EXPECT_EQ(code.get(), "1234");
  EXPECT_EQ(window.user.textOf("Code"), "1234");

  window.user.key(Qt::Key_Tab);
  window.user.key(Qt::Key_Space);
  EXPECT_EQ(window.user.focused(), "On");

  window.user.press("Smart");
  window.user.key(Qt::Key_Down);
  window.user.key(Qt::Key_Return);
  EXPECT_EQ(mode.get(), 1);

  window.user.press("Pay");
  loading.set(false);
  window.user.press("Pay");
  EXPECT_EQ(presses, 1);
}

TEST(KitControls, ALinkOpensOnEnterAndNotOnTab) {
  QStringList opened;
  const KitWindow window(markdown("See [terms](https://a.example) ![logo](file:///logo.png)",
                                  [&](const QString& link) { opened.append(link); }));
  window.user.key(Qt::Key_Tab);
  window.user.key(Qt::Key_Tab);
  EXPECT_THAT(opened, ElementsAre());
  window.user.key(Qt::Key_Return);
  EXPECT_THAT(opened, ElementsAre("https://a.example"));
  EXPECT_THAT(window.user.texts(), ElementsAre("See terms logo"));
}

TEST(KitAnimation, ALoopRestsWhileUnseenAndASheetLeavesAfterItsFade) {
  AppTheme::setMotion(true);
  const View box = stack();
  const Observable<double> phase = looping(box, 1s);
  KitWindow window(box);
  EXPECT_TRUE(eventually([&, start = phase.get()] { return phase.get() != start; }));

  const QPointer<QWidget> content = static_cast<QWidget*>(text("sheet"));
  window.overlays.showSheet([&](const Close<>&) { return content.data(); });
  EXPECT_TRUE(eventually([&] { return View(content).element()->inheritedOpacity() == 1; }));
  box.visibleWhile(false);
  const double resting = phase.get();
  window.overlays.closeAll();
  EXPECT_TRUE(eventually([&] { return content.isNull(); }));
  EXPECT_EQ(phase.get(), resting);
  AppTheme::setMotion(false);
}

TEST(KitAnimation, APageComesAndGoesAtAnEvenPaceFromTheSideWhereReadingStarts) {
  const struct {
    AppLocale locale;
    TransitionType transition;
    int halfwayX;
    double halfwayOpacity;
  } cases[] = {{AppLocale::en, TransitionType::slide, 300, 1},
               {AppLocale::ar, TransitionType::slide, -300, 1},
               {AppLocale::en, TransitionType::fade, 0, 0.5}};
  for (const auto& [locale, transition, halfwayX, halfwayOpacity] : cases) {
    SCOPED_TRACE(qPrintable(toText(locale) + ' ' + toText(transition)));
    const State<RouteStack> routes(RouteStack{{.name = "root", .path = "/root"}});
    QPointer<QWidget> child;
    KitWindow window(pageStack(routes, [&](const RouteMatch& route) {
      const View page = text(route.name);
      if (route.name == "child") child = page;
      return page;
    }));
    setTranslations(locale);
    std::optional<AnimationClock> animations(std::in_place);
    routes.set({{.name = "root", .path = "/root"},
                {.name = "child", .path = "/root/child", .transition = transition}});
    settleViews();
    const auto x = [&] { return child->mapTo(window.root.get(), QPoint()).x(); };
    const auto opacity = [&] { return View(child).element()->inheritedOpacity(); };

    animations->pass(75ms);
    settleViews();
    EXPECT_EQ(x(), halfwayX);
    EXPECT_DOUBLE_EQ(opacity(), halfwayOpacity);
    animations->pass(75ms);
    settleViews();
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(opacity(), 1);

    animations.emplace();  // Once its animations have ended, a clock moves no new one.
    routes.set({{.name = "root", .path = "/root"}});
    settleViews();
    animations->pass(50ms);
    settleViews();
    EXPECT_EQ(x(), halfwayX) << "on its way out";
    EXPECT_DOUBLE_EQ(opacity(), halfwayOpacity);
    animations->pass(50ms);
    settleViews();
    EXPECT_TRUE(child.isNull());
  }
  setTranslations(AppLocale::en);
}

TEST(KitTheme, AnUnknownModeIsLightAndBlackOnlyBlackensThePage) {
  TestContainer container;
  await(container.preferences().setString("theme_mode", "sepia"));
  EXPECT_EQ(container.get(themePreferencesProvider).mode().get(), AppThemeMode::light);

  AppTheme::apply(AppThemeMode::system, true);
  const QColor darkSurface = colors::surface.resolve();
  EXPECT_EQ(colors::background.resolve(), darkSurface);
  AppTheme::apply(AppThemeMode::black);
  EXPECT_EQ(colors::background.resolve(), QColor(Qt::black));
  EXPECT_EQ(colors::surface.resolve(), darkSurface);
  AppTheme::apply(AppThemeMode::light);
}

}  // namespace
}  // namespace vesk
