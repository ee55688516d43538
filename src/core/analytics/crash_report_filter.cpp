#include "core/analytics/crash_report_filter.h"

#include "core/model/failure.h"
#include "core/model/http_error.h"

namespace vesk {

bool canSendEvent(const ErrorPtr& error) {
  // Socket, protocol and handshake errors all arrive as an HttpClientError.
  bool sendable = !isError<HttpClientError>(error);
  visitError<Failure>(error, [&](const Failure& failure) {
    sendable = failure.mark() == Failure::Mark::unexpected ? canSendEvent(failure.error())
                                                           : failure.mark() == Failure::Mark::none;
  });
  return sendable;
}

std::optional<CrashReport> crashReportBeforeSend(CrashReport report) {
  if (!canSendEvent(report.error)) return std::nullopt;
  report.user = {.ipAddress = "0.0.0.0"};
  return report;
}

}  // namespace vesk
