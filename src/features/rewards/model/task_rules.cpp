/*
 * Reads the service's task and reward documents and derives what the wall shows, without keeping
 * state. The small readers at the top turn missing members into a fallback, so the functions below
 * them need few checks of their own. hasPeriod and isFull settle whether a task is used up, and
 * metaLine and sortedTasks build on them, as pointsProgress does on rewardGoal. Status codes and
 * reasons become texts through small lookup tables.
 */
#include "features/rewards/model/task_rules.h"

#include <algorithm>

#include "core/localization/auth_i18n.h"

namespace vesk {

qint64 wholeOf(const Json& object, std::string_view key, qint64 fallback) {
  return jsonWholeNumber(field(object, key)).value_or(fallback);
}

QString textOf(const Json& object, std::string_view key) {
  return looseField<QString>(object, key).value_or(QString());
}

QString taskKey(const Json& task) {
  const Json& key = field(task, "key");
  // Whole numbers are accepted beside text; a fraction, null or an object gives an empty key.
  return key.is_string() || key.is_number_integer() ? toText(key) : QString();
}

Json taskParams(const Json& task) {
  const Json& params = field(task, "params");
  return params.is_object() ? params : Json::object();
}

bool hasPeriod(const Json& task) {
  const QString period = textOf(task, "limit_period");
  return !period.isEmpty() && period != "none";
}

bool isFull(const Json& task) {
  if (!hasPeriod(task)) return false;
  const qint64 used = wholeOf(task, "used");
  // "once" ignores limit_count. For other periods a missing limit counts as 1, so a single use
  // fills the task.
  return textOf(task, "limit_period") == "once" ? used >= 1 : used >= wholeOf(task, "limit_count", 1);
}

QString metaLine(const Json& task) {
  QString line = taskText("participants", {{"n", wholeOf(task, "participant")}});
  if (hasPeriod(task)) {
    // Uses the same limit as isFull, so the counter shown and the sorting agree.
    const qint64 limit = textOf(task, "limit_period") == "once" ? 1 : wholeOf(task, "limit_count", 1);
    line += " · " + taskText("period", {{"u", wholeOf(task, "used")}, {"c", limit}});
  }
  return line;
}

QString pointsLabel(const Json& task) {
  const qint64 points = wholeOf(task, "points");
  const Json params = taskParams(task);
  const Json& bonus = field(params, "bonus");
  if (!bonus.is_object()) return "+" + QString::number(points);
  // The bonus cap is added to the base: 10 points with a cap of 5 show as "+10~15".
  return QString("+%1~%2").arg(points).arg(points + wholeOf(bonus, "cap"));
}

QList<Json> sortedTasks(const Json& document) {
  QList<Json> open;
  QList<Json> full;
  for (const Json& task : objectsIn(field(document, "tasks"))) (isFull(task) ? full : open).append(task);
  return open + full;
}

std::optional<Json> rewardGoal(const QList<Json>& rewards) {
  std::optional<Json> goal;
  for (const Json& reward : rewards) {
    const qint64 cost = wholeOf(reward, "cost_points");
    // Strictly less keeps the first of equal costs: 0, 300, 100, 100 picks the third. Rewards
    // without a cost read as 0 and are passed over.
    if (cost >= 1 && (!goal || cost < wholeOf(*goal, "cost_points"))) goal = reward;
  }
  return goal;
}

PointsProgress pointsProgress(qint64 points, const QList<Json>& rewards) {
  PointsProgress progress{.goal = rewardGoal(rewards)};
  if (!progress.goal) return progress;
  const qint64 cost = wholeOf(*progress.goal, "cost_points");
  progress.affordable = points >= cost;
  if (progress.affordable) return progress;
  // Here the cost is at least 1, which rewardGoal ensures, and above the points. 30 points toward
  // 120 give 0.25 and 90 still to go; negative points are clamped to 0.
  progress.fraction = std::clamp(static_cast<double>(points) / static_cast<double>(cost), 0.0, 1.0);
  progress.nextGoal =
      taskText("nextGoal", {{"n", cost - points}, {"title", textOf(*progress.goal, "title")}});
  return progress;
}

QList<Json> submissionsOf(const Json& task, const Json& submissions) {
  QList<Json> own;
  for (const Json& submission : objectsIn(submissions)) {
    if (field(submission, "task") == field(task, "title")) own.append(submission);
  }
  return own;
}

QString submissionDate(const QString& createdAt) {
  if (createdAt.size() < 16) return {};
  // Skips the year and its dash, then takes 11 characters: "YYYY-03-09T14:05:33" becomes "03-09
  // 14:05". The time zone is not converted.
  return createdAt.mid(5, 11).replace('T', ' ');
}

QString submissionStatus(const Json& submission) {
  static const QMap<QString, QString> keys{
      {"pending", "stPending"}, {"approved", "stApproved"}, {"rejected", "stRejected"}};
  const QString status = textOf(submission, "status");
  QString line = keys.contains(status) ? taskText(keys[status]) : status;
  if (const qint64 points = wholeOf(submission, "points_awarded"); points >= 1)
    line += " +" + QString::number(points);
  if (const QString note = textOf(submission, "review_note"); !note.isEmpty()) line += "（" + note + "）";
  return line;
}

QString taskErrorText(const ServiceRefusal& refusal) {
  // The service's own words win; the status decides the text when there are none.
  if (refusal.detail.is_string() && !refusal.message().isEmpty()) return refusal.message();
  static const QMap<int, QString> keys{
      {0, "netErr"}, {403, "needUsage"}, {409, "duplicate"}, {429, "limitReached"}};
  return taskText(keys.value(refusal.status, "submitFail"));
}

QString xRefusalText(const QString& reason, const QString& handle) {
  static const QMap<QString, QString> keys{
      {"not_reposted", "xrNotReposted"}, {"no_such_user", "xNoUser"}, {"already_bound", "xBound"},
      {"cooldown", "xCooldown"},         {"bad_handle", "xBad"},      {"already_done", "xDone"},
      {"bad_tweet", "xrBadTweet"},       {"daily_done", "xrDaily"},   {"not_configured", "xrNoConf"},
      {"need_usage", "needUsage"},       {"api_error", "xApiErr"}};
  // Handled apart from the table because its text takes the handle.
  if (reason == "not_following") return taskText("xNotFollowing", {{"h", handle}});
  return taskText(keys.value(reason, "opFail"));
}

QString shownTemplate(const Json& replyTemplate, bool linkMode) {
  const QString plain = textOf(replyTemplate, "text").trimmed();
  const QString linked = textOf(replyTemplate, "text_link").trimmed();
  // Each form stands in for the other when blank, so the result is empty just when both are.
  if (linkMode && !linked.isEmpty()) return linked;
  return plain.isEmpty() ? linked : plain;
}

int platformColumns(int width) {
  return width >= 500 ? 5 : width >= 340 ? 3 : 2;
}

}  // namespace vesk
