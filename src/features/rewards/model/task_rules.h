// What the task wall decides from the service's task document: which tasks are used up, how they are
// labelled and sorted, which reward is the next goal, and what a refusal says.
#pragma once

#include "base/json.h"
#include "features/auth/model/service_result.h"

namespace vesk {

// A number of the document as a whole number, a fraction cut toward zero; `fallback` when absent.
qint64 wholeOf(const Json& object, std::string_view key, qint64 fallback = 0);
// A text member as it is; empty when it is absent or no text.
QString textOf(const Json& object, std::string_view key);
// The task's key as the service wants it back: its text, also where the service gave a number.
QString taskKey(const Json& task);

Json taskParams(const Json& task);
bool hasPeriod(const Json& task);
bool isFull(const Json& task);  // The limit of the current period is used up.
QString metaLine(const Json& task);
QString pointsLabel(const Json& task);

// The tasks that can still be done first, each group in the service's order.
QList<Json> sortedTasks(const Json& document);

// The cheapest reward that costs anything, the first of equal ones.
std::optional<Json> rewardGoal(const QList<Json>& rewards);

struct PointsProgress {
  std::optional<Json> goal;
  bool affordable = false;
  double fraction = 0;  // Toward the goal, while it is not affordable.
  QString nextGoal;     // Empty unless there is a goal still out of reach.
};
PointsProgress pointsProgress(qint64 points, const QList<Json>& rewards);

// The submissions that name this task by its title.
QList<Json> submissionsOf(const Json& task, const Json& submissions);

// "MM-DD hh:mm" of an ISO time; empty for a text shorter than 16 characters.
QString submissionDate(const QString& createdAt);
QString submissionStatus(const Json& submission);

QString taskErrorText(const ServiceRefusal& refusal);
QString xRefusalText(const QString& reason, const QString& handle);

// The reply that a template offers: with its link in link mode, where it has one.
QString shownTemplate(const Json& replyTemplate, bool linkMode);

int platformColumns(int width);

}  // namespace vesk
