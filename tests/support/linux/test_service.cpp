/*
 * Runs a sandbox service inside the test process and starts the given number of nodes at once. The
 * deployment and the mailed codes are read from it directly on each call.
 */
#include "support/test_service.h"

#include "sandbox/service/service.h"

namespace vesk {

TestService::TestService(int nodes) : m_service(std::make_shared<sandbox::Service>()) {
  m_service->state()->fleet.start(nodes);
}

Deployment TestService::deployment() const {
  return Deployment::parse(encodeJson(m_service->deployment()));
}

QString TestService::mailedCode(const QString& email) const {
  return m_service->state()->mailedCodes.value(email);
}

}  // namespace vesk
