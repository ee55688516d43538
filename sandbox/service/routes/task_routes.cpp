// The task wall. Tasks with a proof wait for a review; the others pass at once.
#include "sandbox/service/routes/routes.h"

#include <QRegularExpression>

namespace vesk::sandbox {
namespace {

// An account that has not done the task counts as 0, and a task without limit_count may be done
// once. With a limit of 3, the third completion makes it full.
bool isFull(const Account& account, const Json& task) {
  return account.completions.value(toText(task["key"])) >= task.value("limit_count", 1);
}

// Records one use of the task, whatever the status, so a pending submission also counts towards
// the limit. It does not test the limit itself: callers ask isFull first.
void complete(Account& account, const Json& task, const QString& status) {
  // A pending entry is recorded with 0 points.
  const int points = status == "approved" ? task["points"].get<int>() : 0;
  account.points += points;
  ++account.completions[toText(task["key"])];
  // Put in front, so the wall lists the newest submission first.
  account.submissions.prepend(Json{{"task", task["title"]},
                                   {"status", status},
                                   {"created_at", timeJson(QDateTime::currentDateTimeUtc())},
                                   {"points_awarded", points}});
}

Response taskWall(ServiceState& state, const Request& request) {
  const Account& account = state.accounts.authenticate(request);
  // A copy, because the loop writes this account's counts and invitation into the tasks, and
  // state.tasks is shared by all accounts.
  QList<Json> tasks = state.tasks;
  for (Json& task : tasks) {
    task["used"] = account.completions.value(toText(task["key"]));
    // Writing through the brackets creates params when a task has none, so the lookups below have
    // an object to work on.
    task["params"]["invite_code"] = account.inviteCode;
    task["params"]["invite_link"] = "https://go.vesk.example/" + account.inviteCode;
    if (!task["params"].contains("materials")) continue;
    for (Json& material : task["params"]["materials"]) {
      const QString thumb = toText(material.value("thumb_url", Json("")));
      // Only paths on this service get the origin in front: /media/a.png becomes the web origin
      // followed by /media/a.png, while a full address stays as it is.
      if (thumb.startsWith('/')) material["thumb_url"] = state.webOrigin + thumb;
    }
  }
  return jsonResponse({{"points", account.points},
                       {"tasks", tasks},
                       {"rewards", state.rewards},
                       {"submissions", account.submissions}});
}

// The proof is examined before the limit, and the task is recorded only after both, so a refused
// submission costs the user nothing.
Response submit(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  const Json& task = entryWith(state.tasks, "key", request.params["task"]);
  const Json payload = request.json().at("payload");
  const QString mode = toText(task["verify_mode"]);
  // The mode is searched for either word, so a mode that names both also needs a proof.
  const bool needsProof = mode.contains("link") || mode.contains("screenshot");
  // An empty object is enough for a task without proof, but the payload must be an object in every
  // case. Here a proof counts as given once the object has a member; its content is left to the
  // review.
  if (!payload.is_object() || (needsProof && payload.empty())) throw Refusal{422, "The proof is missing"};
  if (isFull(account, task)) throw Refusal{429, "The task's limit is reached"};
  const QString status = needsProof ? "pending" : "approved";
  complete(account, task, status);
  return jsonResponse({{"ok", true}, {"status", status}});
}

// A failed check is an ordinary answer with a reason for the client to show, not a Refusal.
Response notVerified(const char* reason) {
  return jsonResponse({{"ok", false}, {"reason", reason}});
}

// Builds the handler for one verify_mode, so that following and reposting share their steps. The
// lambda keeps only the pointer, so the mode must outlive the router, as a string literal does.
Router::Route verifyOnX(const char* mode) {
  return [mode](ServiceState& state, const Request& request) {
    // Up to 15 letters, digits or underscores, with or without a leading @: @vesk_1 passes, while
    // a name with a hyphen does not.
    static const QRegularExpression handle("^@?[A-Za-z0-9_]{1,15}$");
    Account& account = state.accounts.authenticate(request);
    const Json& task = entryWith(state.tasks, "verify_mode", mode);
    if (!handle.match(request.text("handle")).hasMatch()) return notVerified("bad_handle");
    // The client sends the post's id as text, however the task gives it.
    const Json& tweet = field(task["params"], "x_tweet_id");
    // A task that names no post skips this comparison.
    if (!tweet.is_null() && request.text("tweet_id") != toText(tweet)) return notVerified("bad_tweet");
    if (isFull(account, task)) return notVerified("already_done");
    complete(account, task, "approved");
    return okResponse();
  };
}

// Whoever asks for the link is taken to have joined.
Response telegramLink(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  const Json& task = entryWith(state.tasks, "verify_mode", "tg_member");
  // Asking again returns the same link but awards no further points once the limit is reached.
  if (!isFull(account, task)) complete(account, task, "approved");
  return jsonResponse({{"url", "https://t.example/vesk_bot?start=" + account.inviteCode}});
}

// The price is checked before anything changes. A balance equal to the price is enough: 300 points
// for a reward of 300 leave 0.
Response redeem(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  const Json& reward = entryWith(state.rewards, "key", request.text("item"));
  const int cost = reward["cost_points"].get<int>();
  if (account.points < cost) throw Refusal{400, "Not enough points"};
  account.points -= cost;
  account.grant(toText(reward["tier"]), reward["days"].get<int>());
  return jsonResponse({{"ok", true}, {"granted", reward["title"]}});
}

Response upload(ServiceState& state, const Request& request) {
  // Called only for its refusal of a request without a valid sign-in; the account is not needed.
  state.accounts.authenticate(request);
  const UploadedFile file = request.files.value("file");
  // A request without the field yields an empty file, so the test for empty content covers that
  // case as well.
  if (file.content.isEmpty() || !file.contentType.startsWith("image/"))
    throw Refusal{400, "Expected an image"};
  // The address is a hash of the content in hexadecimal, so sending the same picture again gives
  // the same address.
  return jsonResponse({{"url", state.webOrigin + "/uploads/" + QString::number(qHash(file.content), 16)}});
}

// Any name gives the same small picture; like a real media host it asks for no token.
Response thumbnail(ServiceState&, const Request&) {
  // Decoded on the first request and kept for the later ones.
  static const QByteArray png = QByteArray::fromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAIAAACQkWg2AAAATklEQVR42pXCIRZFAABE0bewWaeiKIqiKIqiKMovimIl89fw7rl0"
      "iErHqHSKSueodIlK16h0i0r3qPSISs+o9IpK76j0F5U+UekblX5R/w/C9pAPJRU0AAAAAElFTkSuQmCC");
  return {.contentType = "image/png", .body = png};
}

}  // namespace

void addTaskRoutes(Router& router) {
  router.get("/api/tasks", taskWall);
  router.get("/api/tasks/tg-verify-link", telegramLink);
  router.post("/api/tasks/x-verify", verifyOnX("x_follow"));
  router.post("/api/tasks/x-repost-verify", verifyOnX("x_repost"));
  // The only task route with an open segment; it has one segment more than the fixed POST paths
  // here, so they cannot be taken for a task key.
  router.post("/api/tasks/{task}/submit", submit);
  router.post("/api/tasks/redeem", redeem);
  router.post("/api/tasks/upload", upload);
  router.get("/media/{name}", thumbnail);
}

}  // namespace vesk::sandbox
