// The real executable on a real desktop, with the module of tests/probe/ in it.

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "support/probe_fixture.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const QColor kAccent(0xFF, 0x4F, 0x00);

class HostJourney : public ProbeFixture {
protected:
  bool started() const { return notes("started with ."); }

  bool becomesVisible(bool visible = true) const {
    return eventually([&] { return m_desktop.windowVisible() == visible; });
  }

  bool showsSplash() const {
    return eventually([&] {
      const QSize size = m_desktop.windowContent().size();
      const QPoint onTheMark(size.width() / 2, size.height() / 2 + 60);
      return m_desktop.colorAt(onTheMark) == kAccent && m_desktop.colorAt({20, 20}) == Qt::white;
    });
  }

  bool isFilledByThePage() const {
    return eventually([&] {
      const QSize size = m_desktop.windowContent().size();
      return m_desktop.colorAt({0, 0}) == Qt::green &&
             m_desktop.colorAt({size.width() - 1, size.height() - 1}) == Qt::green;
    });
  }
};

TEST_F(HostJourney, ShowsTheSplashThenThePageWhichFollowsTheWindowUntilItIsClosed) {
  const QProcess& program = launch("cancel show");
  ASSERT_TRUE(becomesVisible());
  EXPECT_TRUE(showsSplash());

  ASSERT_EQ(startAgain({"probe:draw"}), 0);
  ASSERT_TRUE(isFilledByThePage());
  ASSERT_TRUE(notes("page focused"));
  m_desktop.type('v');
  EXPECT_TRUE(notes("key v"));

  ASSERT_EQ(startAgain({"probe:place"}), 0);
  EXPECT_TRUE(notes("normal 40,60 500x400"));
  ASSERT_EQ(startAgain({"probe:maximize"}), 0);
  EXPECT_TRUE(eventually([&] { return m_desktop.windowContent().width() > 1500; }));
  EXPECT_TRUE(isFilledByThePage());

  m_desktop.pressClose();
  EXPECT_EQ(exitCodeOf(program), 0);
  EXPECT_TRUE(journal().contains("page destroyed"));
}

TEST_F(HostJourney, TakesNothingButOneLinkFromEachStart) {
  m_desktop.openForeignWindow("Vesk");
  launch("cancel", {"kestrin://first", "-platform", "none"});
  ASSERT_TRUE(started());

  EXPECT_EQ(startAgain({"-style", "kestrin://smuggled"}), 0);
  EXPECT_TRUE(becomesVisible());
  EXPECT_EQ(startAgain({"C:\\file.txt"}), 0);
  EXPECT_EQ(startAgain({"sing-box://import?name=节点 1", "kestrin://extra"}), 0);

  ASSERT_TRUE(notes("link sing-box://import?name=节点 1"));
  EXPECT_THAT(journal().filter("link "),
              ElementsAre("link kestrin://first", "link sing-box://import?name=节点 1"));
}

TEST_F(HostJourney, AModuleThatKeepsTheCloseButtonIsHiddenAndComesBackWithASecondStart) {
  const QProcess& program = launch("cancel hide-on-close draw show");
  ASSERT_TRUE(isFilledByThePage());

  m_desktop.pressClose();
  ASSERT_TRUE(becomesVisible(false));
  EXPECT_TRUE(notes("page hidden"));

  ASSERT_EQ(startAgain(), 0);
  EXPECT_TRUE(isFilledByThePage());

  ASSERT_EQ(startAgain({"probe:quit"}), 0);
  EXPECT_EQ(exitCodeOf(program), 0);
}

TEST_F(HostJourney, AModuleThatNeverCancelsTheWatchdogIsShownAfterTenSeconds) {
  QElapsedTimer sinceLaunch;
  sinceLaunch.start();
  launch("");
  ASSERT_TRUE(becomesVisible());
  EXPECT_GE(sinceLaunch.elapsed(), 9'900);
  EXPECT_TRUE(showsSplash());
}

TEST_F(HostJourney, AModuleThatCancelsTheWatchdogStaysHiddenEvenWhenMaximized) {
  launch("cancel cancel place maximize draw");
  ASSERT_TRUE(started());
  // The timer is the executable's own, so only real time can show that it does not fire.
  EXPECT_FALSE(eventually([&] { return m_desktop.windowVisible(); }, 11s));
  EXPECT_TRUE(journal().contains("maximized 40,60 500x400"));

  ASSERT_EQ(startAgain(), 0);
  EXPECT_TRUE(eventually([&] { return m_desktop.windowContent().width() > 1500; }));
  EXPECT_TRUE(isFilledByThePage());
}

TEST_F(HostJourney, AnInstanceWithoutAWindowIsReportedAndNoSecondOneStarts) {
  m_desktop.holdInstanceLock();
  QProcess& program = launch("show");
  EXPECT_THAT(messageOf(program), HasSubstr("Vesk appears to be already running"));
  EXPECT_EQ(exitCodeOf(program), 0);
  EXPECT_TRUE(journal().isEmpty());
}

TEST_F(HostJourney, WithoutItsOwnModuleItExplainsAndExitsWithOne) {
  const QFileInfo original(built(VESK_PROBE_PROGRAM));
  const QDir folder(m_folder.path());
  const QString lonely = folder.filePath("elsewhere/" + original.fileName());
  ASSERT_TRUE(folder.mkdir("elsewhere") && QFile::copy(original.filePath(), lonely));
  // One in the working folder must not be taken instead.
  ASSERT_TRUE(folder.mkdir("data") &&
              QFile::copy(original.path() + "/data/app.so", folder.filePath("data/app.so")));

  QProcess& program = launch("", {}, lonely);
  EXPECT_THAT(messageOf(program), HasSubstr("Failed to start Vesk.\n\nPlease re-download"));
  EXPECT_EQ(exitCodeOf(program), 1);
}

}  // namespace
}  // namespace vesk
