#include "features/app_update/data/app_update_repository.h"

#include "base/uri.h"
#include "core/app_info/app_info.h"
#include "core/logger/logger.h"
#include "features/app_update/data/download_addresses.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/endpoint_discovery.h"
#include "features/control_plane/data/service_api.h"

namespace vesk {
namespace {

constexpr Logger loggy{"AppUpdateRepositoryImpl"};

}  // namespace

Task<Result<RemoteVersionEntity, AppUpdateFailure>> AppUpdateRepository::getLatestVersion() {
  auto answer = co_await settled(ask());
  if (answer && *answer) co_return **answer;
  if (!answer) {
    loggy.warning("Backend API version check failed: ", toText(answer.error()));
    reportCheckFail("primary", toText(answer.error()));
  }

  co_await m_container.get(endpointDiscoveryProvider).refreshEndpoints();
  answer = co_await settled(ask());
  if (answer && *answer) co_return **answer;
  if (answer) {
    loggy.warning("failed to fetch latest version info");
    reportCheckFail("unparsable");
  } else {
    loggy.warning("version check after endpoint recovery failed: ", toText(answer.error()));
    reportCheckFail("after_recovery", toText(answer.error()));
  }
  co_return fail(AppUpdateFailure::unexpected());
}

Task<std::optional<RemoteVersionEntity>> AppUpdateRepository::ask() {
  const QString path =
      "/api/app/version?platform=windows&v=" + encodeComponent(m_container.get(appInfoProvider).version);
  const ApiResponse response = co_await m_container.get(serviceApiProvider).getWithFallback({path});
  if (!hasStatus(response, 200)) co_return std::nullopt;

  const Json body = parseJson(response->body);
  if (!body.is_object()) throw FormatError("The version answer is no JSON object");
  const QString version = optionalField<QString>(body, "latest_version").value_or("");
  const qint64 code = optionalField<qint64>(body, "latest_version_code").value_or(0);
  const QString url =
      optionalField<QString>(body, "download_url").value_or(mainDownloadUrl(m_container, "/"));
  if (version.isEmpty()) co_return std::nullopt;

  loggy.info("Got version from backend API: ", version, " (", code, ")");
  co_return RemoteVersionEntity{.version = version,
                                .buildNumber = toText(code),
                                .releaseTag = 'v' + version,
                                .url = url,
                                .publishedAt = m_container.get(clockProvider).now()};
}

void AppUpdateRepository::reportCheckFail(const QString& stage, const QString& error) {
  ClientEvents& events = m_container.get(clientEventsProvider);
  Json detail{{"stage", stage}};
  if (!error.isEmpty()) detail["err"] = truncated(error, 300);
  detail.update(events.sender({"platform", "os", "app"}));
  events.reportClientEvent({"update_check_fail", detail});
}

}  // namespace vesk
