/*
 * Checks how a reward task's JSON becomes what the user sees: whether it is full, where it sorts,
 * its labels, its error texts and its template. Most tests parse a small literal and compare the
 * resulting text exactly, so they depend on the locale. The fixture sets that to Chinese before
 * each test.
 */
#include <gtest/gtest.h>

#include "core/localization/auth_i18n.h"
#include "features/rewards/model/task_rules.h"

namespace vesk {
namespace {

// gtest builds a new fixture for each test, so the locale returns to Chinese even after a test
// that has switched it to English.
struct TaskRules : testing::Test {
  TaskRules() { AuthI18n::setLocale("zh"); }
};

// A missing limit_count counts as 1, so one use fills a "once" or "day" task. The period "none"
// has no limit: five uses leave the task open and drop the period part of the line. A fractional
// participant count is cut, not rounded, so 12.9 shows as 12.
TEST_F(TaskRules, AFullTaskIsOneWhosePeriodIsUsedUp) {
  const struct {
    const char* task;
    bool full;
    const char* meta;
  } cases[] = {
      {R"({"participant": 12, "limit_period": "once", "used": 0})", false, "已有 12 人参与 · 本周期 0/1"},
      {R"({"participant": 12, "limit_period": "once", "used": 1})", true, "已有 12 人参与 · 本周期 1/1"},
      {R"({"participant": 12, "limit_period": "week", "limit_count": 3, "used": 1})", false,
       "已有 12 人参与 · 本周期 1/3"},
      {R"({"participant": 12, "limit_period": "day", "used": 1})", true, "已有 12 人参与 · 本周期 1/1"},
      {R"({"participant": 12, "limit_period": "none", "used": 5})", false, "已有 12 人参与"},
      {R"({"participant": 12.9})", false, "已有 12 人参与"},
  };
  for (const auto& [task, full, meta] : cases) {
    EXPECT_EQ(isFull(parseJson(task)), full) << task;
    EXPECT_EQ(metaLine(parseJson(task)), meta) << task;
  }
}

// Full tasks move behind the others, and both groups keep their incoming order: b and d have no
// limit, a stands at 1 of 1 and c at 2 of 1.
TEST_F(TaskRules, FullTasksGoLastInTheServicesOrder) {
  const Json document = parseJson(R"({"tasks": [{"key": "a", "limit_period": "once", "used": 1},
      {"key": "b"}, {"key": "c", "limit_period": "once", "used": 2}, {"key": "d"}]})");
  QStringList keys;
  for (const Json& task : sortedTasks(document)) keys.append(textOf(task, "key"));
  EXPECT_EQ(keys, QStringList({"b", "d", "a", "c"}));
  // A document without a task list gives an empty list, not an error.
  EXPECT_TRUE(sortedTasks(Json::object()).isEmpty());
}

TEST_F(TaskRules, ThePointsLabelCountsTheBonusCap) {
  EXPECT_EQ(pointsLabel(parseJson(R"({"points": 20})")), "+20");
  // The upper end is the base plus the cap, 20 + 200 = 220. A bonus without a cap adds 0 but still
  // shows as a range.
  EXPECT_EQ(pointsLabel(parseJson(R"({"points": 20, "params": {"bonus": {"cap": 200}}})")), "+20~220");
  EXPECT_EQ(pointsLabel(parseJson(R"({"points": 20, "params": {"bonus": {}}})")), "+20~20");
}

// The free reward A is passed over, and B wins the tie with C because it comes first. With 30
// points the fraction is 30 / 50 = 0.6 and 20 points are missing.
TEST_F(TaskRules, TheGoalIsTheCheapestRewardThatCostsAnything) {
  const QList<Json> rewards = objectsIn(parseJson(
      R"([{"title": "A", "cost_points": 0}, {"title": "B", "cost_points": 50}, {"title": "C", "cost_points": 50}])"));
  const PointsProgress short_ = pointsProgress(30, rewards);
  EXPECT_EQ(textOf(*short_.goal, "title"), "B");
  EXPECT_FALSE(short_.affordable);
  EXPECT_DOUBLE_EQ(short_.fraction, 0.6);
  EXPECT_EQ(short_.nextGoal, "再得 20 分可兑换「B」");
  EXPECT_TRUE(pointsProgress(50, rewards).affordable);
  EXPECT_TRUE(pointsProgress(50, rewards).nextGoal.isEmpty());
  // Without rewards the goal is empty, so a caller must test it before dereferencing.
  EXPECT_FALSE(pointsProgress(50, {}).goal);
}

// A detail that has text wins over the status. A null or empty one falls back to the text for the
// status.
TEST_F(TaskRules, ARefusalSaysTheDetailOrWhatItsStatusMeans) {
  EXPECT_EQ(taskErrorText({403, "Use the VPN first"}), "Use the VPN first");
  EXPECT_EQ(taskErrorText({409, nullptr}), taskText("duplicate"));
  EXPECT_EQ(taskErrorText({0, ""}), taskText("netErr"));
  EXPECT_EQ(taskErrorText({429, nullptr}), taskText("limitReached"));
  EXPECT_EQ(taskErrorText({500, nullptr}), taskText("submitFail"));

  AuthI18n::setLocale("en");
  EXPECT_EQ(xRefusalText("not_following", "vesk_example"),
            "We couldn't see you following @vesk_example — follow first, then retry");
  EXPECT_EQ(xRefusalText("daily_done", "x"), "Already done once today — come back tomorrow!");
  // An empty reason gives the general failure text.
  EXPECT_EQ(xRefusalText("", "x"), "Operation failed");
}

TEST_F(TaskRules, ASubmissionShowsItsTimeStatusPointsAndNote) {
  EXPECT_EQ(submissionDate("2025-03-04T10:05:00Z"), "03-04 10:05");
  // One digit short of a full minute gives an empty text, not a partial time.
  EXPECT_EQ(submissionDate("2025-03-04T10:0"), "");
  // Zero points are left out of the line, and a status without a translation, such as "held"
  // below, shows as it came.
  EXPECT_EQ(submissionStatus(parseJson(R"({"status": "approved", "points_awarded": 0})")), "已通过");
  EXPECT_EQ(
      submissionStatus(parseJson(R"({"status": "rejected", "points_awarded": 3, "review_note": "模糊"})")),
      "未通过 +3（模糊）");
  EXPECT_EQ(submissionStatus(parseJson(R"({"status": "held"})")), "held");
}

TEST_F(TaskRules, AKeyGoesBackAsTextWhetherItCameAsTextOrAsANumber) {
  EXPECT_EQ(taskKey(Json{{"key", "follow_x"}}), "follow_x");
  // This number is above 2^53, so a detour through a double would change its last digits.
  EXPECT_EQ(taskKey(Json{{"key", 1876543210987654321}}), "1876543210987654321");
  EXPECT_EQ(taskKey(Json{{"key", 1.5}}), "");
  EXPECT_EQ(taskKey(Json::object()), "");
}

// The mode only chooses when both texts exist; otherwise the one that is there is shown.
TEST_F(TaskRules, ATemplateOffersItsLinkOnlyInLinkMode) {
  const Json both = parseJson(R"({"text": "code", "text_link": "link"})");
  EXPECT_EQ(shownTemplate(both, true), "link");
  EXPECT_EQ(shownTemplate(both, false), "code");
  EXPECT_EQ(shownTemplate(parseJson(R"({"text": "code"})"), true), "code");
  EXPECT_EQ(shownTemplate(parseJson(R"({"text_link": "link"})"), false), "link");
  EXPECT_EQ(platformColumns(500), 5);
  EXPECT_EQ(platformColumns(499), 3);
  EXPECT_EQ(platformColumns(339), 2);
}

}  // namespace
}  // namespace vesk
