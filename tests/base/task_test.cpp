/*
 * Checks the life of coroutine tasks: who owns them, what waiters see when an owner goes, how
 * errors and context travel, and how SingleFlight, TaskQueue and Worker run them. Waiter supplies
 * the coroutines, with a base that decides the kind of owner. They write to a Trace outside their
 * frame, so it can be read after the frame is gone. TestClock moves only when advanced, which
 * fixes the order of events.
 */
#include "base/task.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include "base/single_flight.h"
#include "base/worker.h"
#include "support/test_clock.h"
#include "support/waiting.h"

namespace vesk {
namespace {

// Tells a task that went on after its await from one whose frame was merely destroyed.
struct Trace {
  bool resumed = false;
  bool frameGone = false;
  bool finallyRan = false;
};

template <class Base>
struct Waiter : Base {
  Task<int> wait(Task<void> gate, Trace* trace) {
    const auto gone = qScopeGuard([trace] { trace->frameGone = true; });
    // Unlike the scope guard above, this is expected to run when the task finishes, but not when
    // its frame is destroyed early.
    const Finally cleanUp([trace] { trace->finallyRan = true; });
    co_await gate;
    trace->resumed = true;
    co_return 7;
  }

  // `trace` is a parameter and so lives in the coroutine frame; it stays usable after `delete
  // this`, as members do not.
  Task<void> deleteSelf(Trace* trace) {
    const auto gone = qScopeGuard([trace] { trace->frameGone = true; });
    delete this;
    co_await readyTask();
    trace->resumed = true;
  }
};

template <class Base>
struct OwnedTask : testing::Test {};
using OwnerKinds = testing::Types<Owner, QObject>;
TYPED_TEST_SUITE(OwnedTask, OwnerKinds);

TYPED_TEST(OwnedTask, IsDestroyedWithItsOwnerAndItsWaitersAreTold) {
  Trace trace;
  const Completer<void> gate;
  auto owner = std::make_unique<Waiter<TypeParam>>();
  const auto task = owner->wait(gate.task(), &trace);

  gate.complete();  // Its resumption is already queued when the owner goes.
  owner.reset();

  EXPECT_TRUE(trace.frameGone);
  // Somebody still waiting gets an error instead of hanging for good.
  EXPECT_THROW(await(task), Abandoned);
  EXPECT_FALSE(trace.resumed);
  EXPECT_FALSE(trace.finallyRan);
}

TYPED_TEST(OwnedTask, StopsAtItsNextAwaitWhenItDestroysItsOwner) {
  Trace trace;
  (new Waiter<TypeParam>)->deleteSelf(&trace);
  // Lets anything queued run, so that a wrong resumption would show.
  settle();
  EXPECT_TRUE(trace.frameGone);
  EXPECT_FALSE(trace.resumed);
}

TEST(Task, WithoutAnOwnerOfItsOwnBelongsToItsCaller) {
  Trace trace;
  const Completer<void> gate;
  // std::monostate is no owner, so the task falls to the owner given to spawn().
  Waiter<std::monostate> plain;
  Owner caller;
  spawn(caller, [&] { return plain.wait(gate.task(), &trace); });
  caller.renewLife();
  EXPECT_TRUE(trace.frameGone);
}

TEST(Task, ServesSeveralWaitersAndRunsOnWithoutAny) {
  Trace awaited;
  Trace forgotten;
  Waiter<Owner> owner;
  const Completer<void> gate;
  const auto task = owner.wait(gate.task(), &awaited);
  // Both tasks await the same one, whose 7 gives 7 + 1 = 8 and 7 + 2 = 9.
  const auto plus = [&](int addend) {
    return spawn(owner, [task, addend]() -> Task<int> { co_return co_await task + addend; });
  };
  const auto sums = whenAll(QList{plus(1), plus(2)});
  // The returned task is dropped at once, yet the work must run to its end because its owner
  // lives.
  owner.wait(gate.task(), &forgotten);

  gate.complete();
  EXPECT_FALSE(awaited.resumed) << "completing must not re-enter the caller";
  EXPECT_EQ(await(sums), (QList{8, 9}));
  EXPECT_TRUE(forgotten.resumed && forgotten.finallyRan);
}

TEST(Task, ReportsOnlyErrorsThatNobodyLookedAt) {
  QStringList reported;
  const auto outer =
      exchangeUncaughtErrorHook([&](const ErrorPtr& error) { reported.append(toText(error)); });
  const auto failing = [](QString message) -> Task<void> {
    co_await readyTask();
    throw Error(message);
  };
  failing("lost");
  // Awaiting this also gives the dropped "lost" task time to fail and be reported.
  EXPECT_FALSE(await(settled(failing("seen"))));
  exchangeUncaughtErrorHook(outer);
  EXPECT_EQ(reported, QStringList{"lost"});
}

TEST(Task, KeepsItsContextAcrossAwaitsAndFromItsNeighbours) {
  const Completer<void> gate;
  const auto nested = [](Task<void> wait) -> Task<int> {
    co_await wait;
    const auto read = []() -> Task<int> { co_return contextValue<int>() ? *contextValue<int>() : 0; };
    co_return co_await read();
  };
  const auto inside = withContextValue(std::make_shared<int>(5), [&] { return nested(gate.task()); });
  const auto beside = nested(gate.task());
  // The gate opens under a third value, 6. Each task must resume with the context it started in: 5
  // for `inside`, none for `beside`.
  withContextValue(std::make_shared<int>(6), [&] { gate.complete(); });

  EXPECT_EQ(await(inside), 5);
  EXPECT_EQ(await(beside), 0);
  EXPECT_EQ(contextValue<int>(), nullptr);
}

TEST(Task, TimeOutEndsTheWaitAndLeavesTheWorkRunning) {
  TestClock clock;
  Trace trace;
  Waiter<Owner> owner;
  // The work takes 10 s, so a limit of 3 s fails and one of 11 s does not.
  const auto work = owner.wait(clock.delay(10s), &trace);
  const auto impatient = clock.withTimeout(work, 3s);
  const auto patient = clock.withTimeout(work, 11s);

  clock.advance(3s);
  EXPECT_THROW(impatient.result(), TimeoutError);
  EXPECT_FALSE(trace.frameGone);
  // 3 s + 7 s reaches the 10 s of the work, which the earlier timeout did not cancel.
  clock.advance(7s);
  EXPECT_EQ(patient.result(), 7);
}

TEST(SingleFlight, SharesOneRunAndStartsAnewAfterIt) {
  TestClock clock;
  const Owner owner;
  SingleFlight<int> flight(owner);
  int runs = 0;
  const auto body = [&]() -> Task<int> {
    co_await clock.delay(1s);
    co_return ++runs;
  };
  Owner firstCaller;
  // Starts the run that `second` then joins. This caller goes before the run ends, so the run must
  // belong to the flight's owner, or `second` would be abandoned with it.
  spawn(firstCaller, [&] { return flight.run(body); });
  const auto second = flight.run(body);
  firstCaller.endLife();
  clock.advance(1s);
  // The first run is over by now, so this starts another and gets 2.
  const auto third = flight.run(body);
  clock.advance(1s);

  EXPECT_EQ(second.result(), 1);
  EXPECT_EQ(third.result(), 2);
}

TEST(TaskQueue, KeepsTheOrderPastAFailure) {
  TestClock clock;
  const Owner owner;
  TaskQueue queue(owner);
  QString order;
  const auto slow = queue.run([&]() -> Task<void> {
    co_await clock.delay(5s);
    order += "slow ";
    throw Error("failed");
  });
  // Must wait the 5 s of the slow job, and then run although that job failed.
  queue.run([&]() -> Task<void> {
    order += "quick";
    co_return;
  });
  clock.advance(5s);

  EXPECT_THROW(slow.result(), Error);
  EXPECT_EQ(order, "slow quick");
}

TEST(Worker, RunsJobsElsewhereAndFinishesThemBeforeItGoes) {
  bool lastRan = false;
  {
    Worker worker;
    EXPECT_NE(await(worker.run([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    // An exception thrown on the worker's thread reaches whoever awaits the job.
    EXPECT_THROW(await(worker.run([] { throw FileError("full"); })), FileError);
    // Not awaited: only the worker's destructor, at the end of this block, can make sure it has
    // run. `lastRan` is declared outside so that it outlives the worker.
    worker.run([&] { lastRan = true; });
  }
  EXPECT_TRUE(lastRan);
}

}  // namespace
}  // namespace vesk
