// The tasks that earn points, and the rewards that cost them. None of these throws. A refusal's status is 0
// when the service was not reached, and its detail may be null.
#pragma once

#include "base/worker.h"
#include "features/auth/data/auth_service.h"
#include "features/auth/model/service_result.h"

namespace vesk {

class TaskService : public Owner {
public:
  explicit TaskService(Container& container)
      : m_container(container), m_auth(container.get(authServiceProvider)) {}

  // {"points", "tasks", "rewards", "submissions"}
  Task<std::optional<Json>> getTasks(QString lang);
  // {"url"}
  Task<std::optional<Json>> getTgVerifyLink();

  // {"ok": true}, or the "reason" why not.
  Task<ServiceResult> verifyXFollow(const QString& handle);
  Task<ServiceResult> verifyXRepost(const QString& handle, const QString& tweetId);

  Task<ServiceResult> submitTask(QString taskId, Json payload);
  Task<ServiceResult> redeemReward(const QString& item);
  // The bytes of a material's picture, or none when it cannot be had.
  Task<QByteArray> fetchThumbnail(QString url);
  // {"url"}, for the payload of a submission.
  Task<ServiceResult> uploadTaskScreenshot(QString filePath);

private:
  Task<ServiceResult> taskPost(QString path, Json body);

  Container& m_container;
  AuthService& m_auth;
  Worker m_worker;
};

inline constexpr Provider<TaskService> taskServiceProvider{"taskServiceProvider"};

}  // namespace vesk
