#include "support/test_service.h"

#include "support/win32/service_client.h"

namespace vesk {

TestService::TestService(int) {}

Deployment TestService::deployment() const {
  return trustedSandboxDeployment();
}

QString TestService::mailedCode(const QString& email) const {
  return toText(ServiceClient().control("/code?email=" + email)["code"]);
}

}  // namespace vesk
