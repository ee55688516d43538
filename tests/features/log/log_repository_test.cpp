#include "features/log/log_repository.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/test_container.h"

namespace vesk {
namespace {

TEST(LogRepository, CutsALargeLogToTheWholeLinesOfItsTail) {
  TestContainer app;
  const auto afterStart = [&](const QByteArray& log) {
    replaceFile(app.path("box.log"), log);
    EXPECT_TRUE(app.get(logRepositoryProvider).init());
    return readFile(app.path("box.log"));
  };
  const QByteArray largest = QByteArray(262144 - 6, 'x') + "\nlast\n";
  EXPECT_TRUE(afterStart(largest) == largest);
  EXPECT_EQ(afterStart("x" + largest), "last\n");
  EXPECT_EQ(afterStart("first\n" + QByteArray(1 << 20, 'x')), "");
  EXPECT_EQ(readFile(app.path("app.log")), "");
}

TEST(LogRepository, RemovesTheCoreLogOfEarlierVersions) {
  TestContainer app;
  app.directories.workingDir.mkdir("data");
  replaceFile(app.path("data/box.log"), "old");
  ASSERT_TRUE(app.get(logRepositoryProvider).init());
  EXPECT_FALSE(QFile::exists(app.path("data/box.log")));
}

}  // namespace
}  // namespace vesk
