// What clients ask and tell about their own network.
#include "sandbox/service/routes/routes.h"

namespace vesk::sandbox {
namespace {

constexpr qint64 kLargestDownload = 10'000'000;

// Serves blocked and reachable reports alike: it checks the form and keeps nothing. A written UUID
// has 36 characters, so one below 30 is cut short or absent.
Response nodeReport(ServiceState&, const Request& request) {
  if (request.text("uuid").size() < 30 || !looseField<QStringList>(request.json(), "nodes")) {
    throw Refusal{422, "A report needs a user and a list of nodes"};
  }
  return jsonResponse({{"ok", true}});
}

Response networkOperator(ServiceState& state, const Request&) {
  return jsonResponse({{"isp", state.networkOperator}});
}

Response download(ServiceState&, const Request& request) {
  // A missing or unreadable number parses as 0, and a negative one is raised to 0. The upper bound
  // limits the memory that one request can take.
  const qint64 size = std::clamp(request.query.value("bytes").toLongLong(), 0LL, kLargestDownload);
  return {200, "application/octet-stream", QByteArray(size, '0')};
}

}  // namespace

void addNetworkRoutes(Router& router) {
  router.get("/sub/net-isp", networkOperator);
  router.post("/sub/report-blocked-nodes", nodeReport);
  router.post("/sub/report-reachable-nodes", nodeReport);
  router.get("/__down", download);
}

}  // namespace vesk::sandbox
