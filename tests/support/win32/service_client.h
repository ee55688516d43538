// A client's container that talks to the sandbox service which `./dev windows` runs beside Wine. All tests
// share that one service.
#pragma once

#include "support/test_container.h"

namespace vesk {

// Points at that service, and makes the system trust its certificates.
Deployment trustedSandboxDeployment();

class ServiceClient : public TestContainer {
public:
  ServiceClient();

  // Asks the service's control site (sandbox/service/control_routes.cpp); with a body it is a POST.
  Json control(const QString& path, const Json& body = {});
};

}  // namespace vesk
