#include "base/post.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace vesk {
namespace {

void busyFor(std::chrono::milliseconds span) {
  const auto until = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < until) {
  }
}

// Two replies that arrive together must not hold the window for both: a timer, and with it input and
// painting, gets its turn between them.
TEST(Post, LetsTheEventLoopInBetweenLongJobs) {
  QStringList order;
  QTimer tick;
  tick.callOnTimeout([&] {
    if (order.isEmpty() || order.last() != "tick") order.append("tick");
  });
  tick.start(0);
  post({}, [&] {
    busyFor(std::chrono::milliseconds(20));
    order.append("long");
  });
  post({}, [&] { order.append("next"); });
  for (int turn = 0; turn < 1000 && !order.contains("next"); ++turn) QCoreApplication::processEvents();

  const qsizetype longAt = order.indexOf("long");
  const qsizetype nextAt = order.indexOf("next");
  ASSERT_GE(longAt, 0);
  ASSERT_GT(nextAt, longAt);
  EXPECT_TRUE(order.mid(longAt, nextAt - longAt).contains("tick")) << order.join(", ").toStdString();
}

}  // namespace
}  // namespace vesk
