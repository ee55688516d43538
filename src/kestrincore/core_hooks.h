// What the core service needs of the features above it. The application fills it in at start-up.
#pragma once

#include "base/container.h"
#include "kestrincore/core_client.h"

namespace vesk {

// Runs around every start and restart.
class StartHandshake {
public:
  virtual ~StartHandshake() = default;

  // `baseOptions` is null before the first options were sent. Fails with a reason, or throws a GrpcError.
  virtual Task<Result<void, QString>> prepare(CoreClient client, Json baseOptions) = 0;

  // `message` is the text of the core's answer. Never throws.
  virtual Task<void> conclude(QString message, bool accepted) = 0;
};

struct CoreHooks {
  StartHandshake* handshake = nullptr;
  std::function<void(const QString& event, const Json& detail)> reportClientEvent = [](const QString&,
                                                                                       const Json&) {};
};

inline constexpr Provider<CoreHooks> coreHooksProvider{"coreHooksProvider"};

}  // namespace vesk
