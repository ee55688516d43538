/*
 * Checks that a throttled stream passes a first value at once, holds back the latest of the rest,
 * and releases it when the window or the source ends.
 */
#include "base/throttle.h"

#include <gtest/gtest.h>

#include "support/test_clock.h"

namespace vesk {
namespace {

TEST(Throttled, PassesTheFirstAndTheLastOfAWindow) {
  TestClock clock;
  const Subject<int> source;
  QList<int> passed;
  const Owner listening;
  throttled(source.stream(), clock, 2s).listen(listening, [&](int value) { passed << value; });

  // 1 passes, and 3 replaces 2 while waiting.
  for (const int value : {1, 2, 3}) source.add(value);
  clock.advance(1999ms);
  EXPECT_EQ(passed, QList{1});
  clock.advance(1ms);
  EXPECT_EQ(passed, (QList{1, 3}));

  source.add(4);
  // 4 passed at once; 5 waits until the close releases it.
  source.add(5);
  source.close();
  EXPECT_EQ(passed, (QList{1, 3, 4, 5}));
}

}  // namespace
}  // namespace vesk
