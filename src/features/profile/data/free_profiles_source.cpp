/*
 * Downloads the deployment's list and parses its body; a status other than 200 gives an empty
 * list, while exceptions pass to the caller.
 */
#include "features/profile/data/free_profiles_source.h"

#include "core/deployment/deployment.h"
#include "core/http_client/routed_http_client.h"

namespace vesk {

Task<QList<FreeProfile>> fetchFreeProfiles(Container& container) {
  const QString url = container.get(deploymentProvider).freeProfilesUrl;
  const HttpResponse response = co_await container.get(httpClientProvider).get(url);
  if (response.status != 200) co_return {};
  co_return parseFreeProfiles(response.body);
}

}  // namespace vesk
