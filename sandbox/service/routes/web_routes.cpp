// The operator's web site: pages that the client only opens in the browser, and the address lookup.
#include "sandbox/service/routes/routes.h"

namespace vesk::sandbox {

void addWebRoutes(Router& router) {
  router.get("/pages/{page}", [](ServiceState&, const Request& request) {
    return htmlResponse(200, "Vesk: " + request.params.value("page"));
  });
  router.get("/geoip", [](ServiceState&, const Request&) {
    return jsonResponse({{"ip", "127.0.0.1"}, {"country_code", "US"}});
  });
}

}  // namespace vesk::sandbox
