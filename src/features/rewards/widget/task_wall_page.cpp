/*
 * Shows the task wall and keeps it current. One shared Wall holds the last document and two flags;
 * load() writes them, and the page shows a spinner, a retry box or the list according to the
 * flags. The list is derived anew from the document, and a sheet opened from it that returns true
 * leads to another load. Language changes, retry and pull to refresh go through the same load().
 */
#include "features/rewards/widget/task_wall_page.h"

#include "core/localization/auth_i18n.h"
#include "features/rewards/data/task_service.h"
#include "features/rewards/model/task_rules.h"
#include "features/rewards/widget/reward_controls.h"
#include "features/rewards/widget/reward_shop_sheet.h"
#include "features/rewards/widget/task_sheet.h"

namespace vesk {
namespace {

// Held by shared_ptr, because the views' closures and running loads both use it and either may be
// the last to let go.
struct Wall {
  State<std::optional<Json>> document;
  State<bool> loading{true};
  State<bool> failed{false};

  // Before the first success there is no document; the empty object lets the list be built anyway,
  // from default values.
  Json current() const { return document.get().value_or(Json::object()); }
};
using SharedWall = std::shared_ptr<Wall>;

// Loads are not queued: the last to end decides what shows.
Task<void> load(Container& container, SharedWall wall) {
  // The coroutine has its own share of the wall, so writing to it after the await is valid even if
  // the page has closed meanwhile.
  wall->loading.set(true);
  wall->failed.set(false);
  const auto document = co_await container.get(taskServiceProvider).getTasks(AuthI18n::currentLang());
  // Only a body that is no object fails: a list or a figure that is left out has its default.
  if (document) {
    // Set before loading turns false, so the list never reappears with the old document first. A
    // failed load keeps the old document, but the retry box hides it.
    wall->document.set(*document);
  } else {
    wall->failed.set(true);
  }
  wall->loading.set(false);
}

View taskCard(const Json& task, const Action& onTap) {
  // A full task changes only the status text; its card can still be tapped.
  const bool full = isFull(task);
  const QString description = textOf(task, "description");
  const View status = full ? text(taskText("done"), Type::caption)
                           : text(taskText("todo") + " ›").font(12, 600).color(kAccent);
  const View middle = column(text(textOf(task, "title")).weight(700),
                             description.isEmpty() ? View() : text(description, Type::muted).maxLines(1),
                             text(metaLine(task), Type::caption))
                          .spacing(3)
                          .expand();
  const View trailing =
      column(text(pointsLabel(task)).font(15, 800).color(kAccent), status).spacing(4).align(Align::end);
  return card(row(iconBox(textOf(task, "icon"), 44), middle, trailing).spacing(12).align(Align::center))
      .onTap(onTap)
      .named("task_" + taskKey(task));
}

View wallList(Container& container, const SharedWall& wall) {
  const auto reload = [&container, wall] { return load(container, wall); };
  const View list = dynamic([&container, wall, reload] {
    const Json document = wall->current();
    const QList<Json> rewards = objectsIn(field(document, "rewards"));
    const qint64 points = wholeOf(document, "points");
    // Points and rewards are copied into the action, so an open shop keeps the figures it was
    // opened with. The coroutine waits until the shop closes and loads again only on true.
    const Action openShop = [&container, reload, points, rewards] {
      spawn(&container.get(overlaysProvider), [&container, reload, points, rewards]() -> Task<void> {
        if (co_await showRewardShopSheet(container, points, rewards)) co_await reload();
      });
    };
    Views items{taskPointsHeader(points, rewards, openShop), text(taskText("intro"), Type::muted)};
    const QList<Json> tasks = sortedTasks(document);
    if (tasks.isEmpty())
      items.append(text(taskText("empty"), Type::muted).textAlign(Align::center).padding(0, 40));
    for (const Json& task : tasks) {
      // The sheet gets the submissions of all tasks, not just those of the tapped one.
      const Json submissions = field(document, "submissions");
      items.append(taskCard(task, [&container, reload, task, submissions] {
        spawn(&container.get(overlaysProvider), [&container, reload, task, submissions]() -> Task<void> {
          if (co_await showTaskSheet(container, task, submissions)) co_await reload();
        });
      }));
    }
    return pageBody(column(items).spacing(12));
  });
  return scrollView(list, {.onRefresh = reload});
}

View retryBox(Container& container, const SharedWall& wall) {
  return center(
      column(text([] { return taskText("loadFail"); }, Type::muted),
             outlinedButton([] { return taskText("retry"); }, [&container, wall] { load(container, wall); })
                 .named("retryTasks"))
          .spacing(12)
          .align(Align::center));
}

}  // namespace

// Both forms of the button run the same action. The bar and the next goal appear only when there
// is a goal and nothing is affordable yet; once something is, the redeem button stands alone.
View taskPointsHeader(qint64 points, const QList<Json>& rewards, const Action& onTap) {
  const PointsProgress progress = pointsProgress(points, rewards);
  const View button = progress.affordable
                          ? filledButton(taskText("redeem"), onTap).background(kAccent).color(colors::white)
                          : textButton(taskText("seeRewards") + " ›", onTap).color(kAccent);
  const View balance = row(text(QString::number(points)).font(34, 800).color(kAccent).tabular(),
                           text(taskText("points"), Type::muted))
                           .spacing(6)
                           .align(Align::end);
  const bool showsGoal = progress.goal && !progress.affordable;
  return card(column(row(balance.expand(), button.named("openShop")).align(Align::center),
                     showsGoal ? progressBar(progress.fraction, 6).color(kAccent) : View(),
                     showsGoal ? text(progress.nextGoal, Type::caption) : View())
                  .spacing(10));
}

View taskWallPage(const PageContext& context) {
  Container& container = context.container;
  const auto wall = std::make_shared<Wall>();
  // The three layers exclude each other: after a failed load, loading is false and failed is true,
  // so only the retry box shows. While loading, failed does not matter.
  const View body = stack(center(spinner(32)).visibleWhile(wall->loading),
                          retryBox(container, wall).visibleWhile(Observable<bool>([wall] {
                            return !wall->loading.get() && wall->failed.get();
                          })),
                          wallList(container, wall).visibleWhile(Observable<bool>([wall] {
                            return !wall->loading.get() && !wall->failed.get();
                          })));
  // The first load depends on this binding as well: retry and refresh can be reached only once a
  // load has ended, and loading starts as true.
  body.element()->bind(AuthI18n::langNotifier(),
                       [&container, wall](const QString&) { load(container, wall); });
  return page({.title = [] { return taskText("title"); }, .onBack = context.onBack}, body);
}

}  // namespace vesk
