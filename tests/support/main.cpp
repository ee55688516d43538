#include <gtest/gtest.h>

#include <QApplication>

#include "base/error.h"
#include "support/waiting.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  const QApplication application(argc, argv);
  vesk::exchangeUncaughtErrorHook(
      [](const vesk::ErrorPtr& error) { ADD_FAILURE() << "Uncaught error: " << vesk::toText(error); });
  const int failed = RUN_ALL_TESTS();
  vesk::settle();
  return failed;
}
