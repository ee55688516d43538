/*
 * Checks timers, throttling and on-demand work, mostly on a clock that the test advances by hand.
 * The fixture shares one clock, one owner and a call counter, made afresh for each test.
 */
#include "base/timer.h"

#include <gtest/gtest.h>

#include "base/on_demand.h"
#include "support/test_clock.h"
#include "support/waiting.h"

namespace vesk {
namespace {

struct Timing : testing::Test {
  TestClock clock;
  Owner owner;
  int calls = 0;
  std::function<void()> count = [this] { ++calls; };
};

TEST_F(Timing, TheRealClockWakesInOrder) {
  Clock real;
  const auto late = real.delay(30ms);
  // The 1 ms limit was set after the 30 ms delay but must wake before it.
  const auto never = real.withTimeout(real.delay(1h), 1ms);
  await(late);
  EXPECT_THROW(never.result(), TimeoutError);
}

TEST_F(Timing, RestartingATimerDebounces) {
  Timer timer(owner, clock);
  // Starts at 0, 499 and 998 ms; each replaces the one before, so only the last comes due, at 1498
  // ms.
  for (int press = 0; press < 3; ++press) {
    timer.start(500ms, count);
    clock.advance(499ms);
  }
  EXPECT_EQ(calls, 0);
  clock.advance(1h);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer.isActive());
}

TEST_F(Timing, APeriodicTimerCanStopItself) {
  Timer timer(owner, clock);
  timer.repeat(12h, [&] {
    if (++calls == 3) timer.stop();
  });
  // Room for 83 periods, of which the timer uses three.
  clock.advance(1000h);
  EXPECT_EQ(calls, 3);
}

TEST_F(Timing, AThrottlerCountsItsWholeIntervalAsTooSoon) {
  Throttler throttler(clock, 1s);
  throttler.call(count);
  clock.advance(1s);
  // Exactly 1 s is still too soon. This refused call starts no new interval, or the one 100 ms
  // later would be refused too.
  throttler.call(count);
  EXPECT_EQ(calls, 1);
  clock.advance(100ms);
  throttler.call(count);
  EXPECT_EQ(calls, 2);
}

TEST_F(Timing, OnDemandWorkOutlastsAShortGapBetweenUsers) {
  Lifetime run;
  OnDemand work(owner, clock, 15s, [&](Lifetime started) {
    run = started;
    ++calls;
  });
  Owner user;
  work.useWhile(user);
  user.renewLife();
  // The gap of 10 s is shorter than the 15 s allowed, so the first run carries on.
  clock.advance(10s);
  work.useWhile(user);
  clock.advance(1h);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(run.ended());

  user.renewLife();
  clock.advance(15s);
  EXPECT_TRUE(run.ended());
  // The full 15 s have ended that run, so a new user starts a second.
  work.useWhile(user);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace vesk
