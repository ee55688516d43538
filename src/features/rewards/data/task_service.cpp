#include "features/rewards/data/task_service.h"

#include <QFileInfo>
#include <QUuid>

#include "base/files.h"
#include "base/uri.h"
#include "core/network/http_transport.h"
#include "features/control_plane/data/origin_walk.h"

namespace vesk {
namespace {

ServiceResult refused(const ApiResponse& response) {
  if (hasStatus(response, 200)) return fail(ServiceRefusal{});
  return fail(ServiceRefusal{statusOf(response), detailOf(response)});
}

QByteArray imageMediaType(const QString& path) {
  const QString suffix = path.section('.', -1).toLower();
  return "image/" + (QStringList{"png", "gif", "webp"}.contains(suffix) ? suffix.toUtf8() : "jpeg");
}

QByteArray multipartBody(const QString& path, const QByteArray& boundary) {
  QByteArray name = QFileInfo(path).fileName().toUtf8();
  name.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
  return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + name +
         "\"\r\nContent-Type: " + imageMediaType(path) + "\r\n\r\n" + readFile(path) + "\r\n--" + boundary +
         "--\r\n";
}

constexpr qsizetype kThumbnailMaxBytes = 2 << 20;

bool endsUpload(int status) {
  return status == 400 || status == 401 || status == 403;
}

}  // namespace

Task<std::optional<Json>> TaskService::getTasks(QString lang) {
  co_return objectOf(co_await m_auth.getRenewing("/api/tasks?lang=" + encodeComponent(lang), 8s));
}

Task<std::optional<Json>> TaskService::getTgVerifyLink() {
  co_return objectOf(co_await m_auth.get("/api/tasks/tg-verify-link"));
}

Task<ServiceResult> TaskService::verifyXFollow(const QString& handle) {
  return taskPost("/api/tasks/x-verify", {{"handle", handle}});
}

Task<ServiceResult> TaskService::verifyXRepost(const QString& handle, const QString& tweetId) {
  return taskPost("/api/tasks/x-repost-verify", {{"handle", handle}, {"tweet_id", tweetId}});
}

Task<ServiceResult> TaskService::submitTask(QString taskId, Json payload) {
  const auto path = attempt([&] { return urlPath({"api", "tasks", taskId, "submit"}); });
  if (!path) co_return refused({});
  co_return co_await taskPost(*path, {{"payload", payload}});
}

Task<ServiceResult> TaskService::redeemReward(const QString& item) {
  return taskPost("/api/tasks/redeem", {{"item", item}});
}

Task<ServiceResult> TaskService::taskPost(QString path, Json body) {
  const ApiResponse response = co_await m_auth.postRenewing(path, body, 15s);
  if (!isGranted(response)) co_return refused(response);
  co_return ServiceResult(tl::in_place, objectOf(response).value_or(Json{{"ok", true}}));
}

// Thumbnails lie on public hosts: they go without the account's token, and a huge one is given up.
Task<QByteArray> TaskService::fetchThumbnail(QString url) {
  const auto body = std::make_shared<QByteArray>();
  HttpRequest request{.url = QUrl(url), .timeout = 15s};
  request.sink = [body](const HttpResponse&, const QByteArray& piece) {
    body->append(piece);
    if (body->size() > kThumbnailMaxBytes) throw FormatError("Thumbnail too large");
  };
  const auto response = co_await settled(m_container.get(httpTransportProvider).send(std::move(request)));
  co_return response && response->isSuccess() ? *body : QByteArray();
}

Task<ServiceResult> TaskService::uploadTaskScreenshot(QString filePath) {
  const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
  const auto body = co_await settled(m_worker.run([=] { return multipartBody(filePath, boundary); }));
  if (!body) co_return refused({});

  HttpHeaders headers = m_auth.headers();
  headers.append({"Content-Type", "multipart/form-data; boundary=" + boundary});
  const ApiResponse response = co_await m_container.get(originWalkProvider)
                                   .send({"/api/tasks/upload", headers, *body, 30s}, {.method = "POST",
                                                                                      .isFinal = endsUpload,
                                                                                      .stagger = 500ms,
                                                                                      .direct = true,
                                                                                      .wantsObject = true});
  if (const auto stored = objectOf(response)) {
    co_return ServiceResult(tl::in_place, Json{{"url", field(*stored, "url")}});
  }
  co_return refused(endsUpload(statusOf(response)) ? response : std::nullopt);
}

}  // namespace vesk
