#include <gtest/gtest.h>

#include "core/analytics/crash_report_filter.h"
#include "core/deployment/deployment.h"
#include "core/localization/translations.h"
#include "core/logger/log_printers.h"
#include "core/model/error_presenter.h"
#include "core/model/http_error.h"
#include "support/waiting.h"

namespace vesk {
namespace {

struct SampleFailure : Failure {
  SampleFailure(const QString& text, Mark mark, ErrorPtr error = nullptr)
      : Failure(text, mark, std::move(error)) {}
  PresentedError present(const Translations&) const override { return {message(), "detail"}; }
};

ErrorPtr wrapped(const ErrorPtr& inner) {
  return asError(SampleFailure("outer", Failure::Mark::unexpected, inner));
}

TEST(Errors, ArePresentedAndReportedByWhatTheyWrap) {
  using enum HttpClientError::Kind;
  const struct {
    ErrorPtr error;
    QString body;
    bool reported;
  } cases[] = {
      {wrapped(asError(SampleFailure("inner", Failure::Mark::expected))), "inner\ndetail", false},
      {wrapped(asError(StateError("bug"))), "outer\ndetail", true},
      {wrapped(asError(HttpClientError(receiveTimeout, "slow"))), "Connection timeout", false},
      {asError(HttpClientError(badResponse, "", 429)), "Bad response\n请求过于频繁，请稍后再试", false},
      {asError(HttpClientError(badResponse, "", 500)), "Bad response", false},
      {asError(StateError("bug")), t().errors.unexpected, true},
  };
  for (const auto& [error, body, reported] : cases) {
    EXPECT_EQ(presentError(t(), error, "Action"), (PresentedError{"Action", body})) << body;
    const auto report = crashReportBeforeSend({.error = error, .user = {"me", "me@a.example", "10.0.0.1"}});
    ASSERT_EQ(report.has_value(), reported) << body;
    if (report) EXPECT_EQ(report->user, (CrashReport::User{"", "", "0.0.0.0"}));
  }
}

TEST(Errors, BecomeFailuresOfTasksAndStreams) {
  const auto describe = [](const ErrorPtr& error) { return toText(error); };
  const auto throwing = []() -> Task<Result<int, QString>> {
    co_await readyTask();
    throw Error("thrown");
  };
  EXPECT_EQ(await(exceptionHandler(throwing(), describe)), fail("thrown"));

  const Owner owner;
  const Subject<int> source;
  QList<Result<int, QString>> seen;
  handleExceptions(source.stream(), describe).listen(owner, [&](const auto& event) { seen.append(event); });
  source.addError(asError(Error("dropped")));
  source.add(1);
  EXPECT_EQ(seen, (QList<Result<int, QString>>{fail("dropped"), 1}));
}

TEST(LogPrinters, HaveTheirLineFormats) {
  const DateTime time = *DateTime::parse("2026-03-01T14:05:09.123");
  const LogRecord record{LogSeverity::info, "bootstrap", "up", asError(Error("cause"))};
  EXPECT_EQ(ConsolePrinter::format(record, time), "14:05:09.123 [INFO]     [bootstrap] up\n");
  EXPECT_EQ(FileLogPrinter::format(record, time + 456us), "14:05:09.123456 - [I] bootstrap: up\ncause\n");
}

TEST(Deployment, NamesEachMalformedFieldAndKeepsTheOthers) {
  const auto deployment =
      Deployment::parse(R"({"telegramHosts":["a/b"],"directDnsAddress":"udp://d","typo":1})");
  EXPECT_EQ(deployment.directDnsAddress, "udp://d");
  EXPECT_TRUE(deployment.telegramHosts.isEmpty());
  ASSERT_EQ(deployment.problems.size(), 2);
  EXPECT_TRUE(deployment.problems[0].contains("telegramHosts") && deployment.problems[1].contains("typo"));

  EXPECT_EQ(Deployment::read(QCoreApplication::applicationDirPath() + "/example_deployment.json").problems,
            QStringList());
}

}  // namespace
}  // namespace vesk
