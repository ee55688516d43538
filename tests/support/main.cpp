#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "base/error.h"
#include "support/waiting.h"
#include "support/wine_faults.h"
#include "ui/theme/theme.h"

namespace {

int runTests(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_ENABLE_REGEXP_JIT", "0");  // As in the module.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  const QApplication application(argc, argv);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  vesk::AppTheme::setMotion(false);
  QCursor::setPos(-100, -100);  // Or new controls would come up hovered.
  vesk::exchangeUncaughtErrorHook(
      [](const vesk::ErrorPtr& error) { ADD_FAILURE() << "Uncaught error: " << vesk::toText(error); });
  const int failed = RUN_ALL_TESTS();
  vesk::settle();
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  vesk::readSystemCertificatesAlone();  // Before any other thread is started.
  const int failed = runTests(argc, argv);
  vesk::letEndedThreadsLeave();  // Once the application and its threads have gone.
  return failed;
}
