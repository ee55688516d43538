/*
 * Checks how State and Observable report changes to listeners, watches and until(), and how a
 * Stream passes on values, errors and its end. Listeners and watches belong to an Owner and stop
 * with its life.
 */
#include "base/observable.h"

#include <gtest/gtest.h>

#include "base/stream.h"
#include "base/text.h"
#include "support/waiting.h"

namespace vesk {
namespace {

TEST(Observable, TellsListenersOfRealChangesUntilTheirOwnerGoes) {
  const State<int> count{1};
  const Observable<bool> even = [=] { return count.get() % 2 == 0; };
  QStringList seen;
  Owner owner;
  count.listen(owner, [&](int before, int now) { seen.append(concat(before, ">", now)); });
  even.listen(owner, [&](bool now) { seen.append(toText(now)); });

  // 1 is no change. 3 reports 1>3 but leaves `even` false; 4 reports 3>4 and turns it true.
  for (const int value : {1, 3, 4}) count.set(value);
  owner.endLife();
  count.set(5);

  EXPECT_EQ(seen, (QStringList{"1>3", "3>4", "true"}));
}

TEST(Observable, WatchBatchesChangesAndFollowsOnlyWhatItLastRead) {
  const State<bool> useFirst{true};
  const State<int> first{1};
  const State<int> second{10};
  QList<int> seen;
  const Owner owner;
  // Runs at once and records 1. Setting 2 and 3 before settling gives a single run that sees 3.
  // After the switch it reads `second`, so the later 4 in `first` wakes nothing.
  watch(owner, [&] { seen.append(useFirst.get() ? first.get() : second.get()); });

  first.set(2);
  first.set(3);
  settle();
  useFirst.set(false);
  settle();
  first.set(4);
  settle();

  EXPECT_EQ(seen, (QList{1, 3, 10}));
}

TEST(Observable, TasksStartedByAWatchAreNotPartOfIt) {
  const State<int> value;
  int runs = 0;
  const Owner owner;
  watch(owner, [&] {
    ++runs;
    // The task reads the value while the watch is still running; counted as the watch's own read,
    // it would cause a second run.
    spawn(owner, [&]() -> Task<int> { co_return value.get(); });
  });
  value.set(1);
  settle();
  EXPECT_EQ(runs, 1);
}

TEST(Observable, UntilCatchesAValueThatPassesQuickly) {
  const State<int> value;
  const auto reached = value.until([](int now) { return now > 1; });
  // 2 is already replaced by 0 when the wait begins, so the match must have been remembered.
  for (const int next : {1, 2, 0}) value.set(next);
  EXPECT_EQ(await(reached), 2);
}

TEST(Stream, GoesOnAfterAnErrorAndReleasesItsSourceWithTheListener) {
  const Subject<int> source;
  const auto halves =
      source.stream().map([](int value) { return value % 2 ? throw Error("odd") : value / 2; });
  QStringList seen;
  Owner owner;
  const auto listen = [&] {
    halves.listen(
        owner, [&](int value) { seen.append(toText(value)); },
        [&](const ErrorPtr& error) { seen.append(toText(error)); }, [&] { seen.append("done"); });
  };

  listen();
  // 2 gives 1, 3 throws "odd", and 4 still gives 2.
  for (const int value : {2, 3, 4}) source.add(value);
  // Ends the present life, dropping its listeners, and leaves the owner usable for the next round.
  owner.renewLife();
  EXPECT_FALSE(source.hasListeners());

  listen();
  // No value comes before the close, so first() fails, while the listener is told "done".
  const auto first = halves.first();
  source.close();
  EXPECT_THROW(await(first), StateError);
  EXPECT_EQ(seen, (QStringList{"1", "odd", "2", "done"}));
}

}  // namespace
}  // namespace vesk
