#include "core/http_client/routed_http_client.h"

#include <gmock/gmock.h>

#include <QNetworkProxy>
#include <QTcpSocket>

#include "base/files.h"
#include "core/model/http_error.h"
#include "support/log_capture.h"
#include "support/plain_http_server.h"
#include "support/test_container.h"

namespace vesk {
namespace {

using Kind = HttpClientError::Kind;

const auto answer = [](auto... parts) { return PlainHttpServer::answer(parts...); };
const QByteArray kUnfinished = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf";

struct RoutedHttpClientTest : testing::Test {
  HttpClientError failureOf(const Task<HttpResponse>& task) {
    try {
      await(task);
    } catch (const HttpClientError& error) {
      return error;
    }
    throw StateError("The request succeeded");
  }

  PlainHttpServer site;
  PlainHttpServer proxy;
  TestContainer container;
  RoutedHttpClient http{container, 15s, "Agent/1"};
  QString path = container.path("downloads/file");
};

TEST_F(RoutedHttpClientTest, DirectIgnoresTheSystemProxyAndKeepsNoCookies) {
  QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", quint16(proxy.port())});
  site.answers = {answer(200, "hello", "Set-Cookie: id=1\r\n")};
  EXPECT_EQ(await(http.get(site.url())).body, "hello");
  await(http.get(site.url()));
  QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

  EXPECT_TRUE(proxy.requests.isEmpty());
  EXPECT_TRUE(site.requests[1].contains("user-agent: agent/1"));
  EXPECT_FALSE(site.requests[1].contains("cookie"));
}

TEST_F(RoutedHttpClientTest, CredentialsStayWithTheirOrigin) {
  PlainHttpServer other;
  site.answers = {answer(302, "", "Location: /next\r\n"),
                  answer(307, "", "Location: " + other.url().toUtf8() + "\r\n")};
  other.answers = {answer(200, "moved")};
  await(http.download(site.url().replace("//", "//me:secret@"), path,
                      {.extraHeaders = {{"user-agent", "Extra"}}, .userAgent = "Given"}));

  EXPECT_EQ(readFile(path), "moved");
  EXPECT_TRUE(
      site.requests[1].contains("authorization: basic " + QByteArray("me:secret").toBase64().toLower()));
  EXPECT_FALSE(other.requests[0].contains("authorization"));
  EXPECT_TRUE(other.requests[0].contains("user-agent: extra\r\n"));
}

TEST_F(RoutedHttpClientTest, ARedirectCannotOpenALocalFile) {
  replaceFile(container.path("private"), "private");
  site.answers = {
      answer(302, "", "Location: " + QUrl::fromLocalFile(container.path("private")).toEncoded() + "\r\n")};
  EXPECT_THROW(await(http.get(site.url())), ArgumentError);
}

TEST_F(RoutedHttpClientTest, RetriesThreeTimesOnlyWhatMayPass) {
  site.answers = {answer(404)};
  EXPECT_EQ(failureOf(http.get(site.url())).status(), 404);
  EXPECT_EQ(site.requests.size(), 1);

  site.answers = {answer(503)};
  const auto task = http.get(site.url());
  for (const Duration delay : {1s, 2s, 3s}) {
    ASSERT_TRUE(eventually([&] { return container.clock.untilNextAlarm() == delay; }));
    container.clock.advance(delay);
  }
  EXPECT_EQ(failureOf(task).status(), 503);
  EXPECT_EQ(site.requests.size(), 5);
}

TEST_F(RoutedHttpClientTest, DownloadFallsBackFromTheProxyUnlessTheServerRefused) {
  struct Case {
    QByteArray viaProxy;
    bool directFirst;
    std::optional<QByteArray> saved;
  };
  const Case cases[] = {{answer(200, "proxied"), true, "proxied"},
                        {answer(200, " <html>"), true, "direct"},
                        {answer(200, "<html>"), false, "<html>"},
                        {answer(502), false, "direct"},
                        {kUnfinished, false, "direct"},
                        {answer(403), true, std::nullopt}};
  const LogCapture log;
  site.answers = {answer(200, "direct")};
  http.setProxyPort(proxy.port());
  for (const Case& test : cases) {
    removeFile(path);
    proxy.answers = {test.viaProxy};
    const auto outcome =
        await(settled(http.download(site.url("/sub/TOKEN"), path, {.directFirst = test.directFirst})));
    EXPECT_EQ(QFile::exists(path) ? std::optional(readFile(path)) : std::nullopt, test.saved);
    EXPECT_EQ(outcome.has_value(), test.saved.has_value());
    if (!outcome) EXPECT_FALSE(toText(outcome.error()).contains("TOKEN"));
  }
  EXPECT_TRUE(log.text.contains("proxy download failed for " + site.url("") + " ("));
  EXPECT_FALSE(log.text.contains("TOKEN"));
}

TEST_F(RoutedHttpClientTest, TheLimitCoversATransferThatKeepsTrickling) {
  proxy.answers = site.answers = {kUnfinished};
  proxy.staysOpen = site.staysOpen = true;
  http.setProxyPort(proxy.port());
  const auto task = http.download(site.url(), path);
  ASSERT_TRUE(eventually([&] { return !proxy.connections.isEmpty(); }));
  for (int second = 0; second < 6; ++second) {
    proxy.connections[0]->write("x");
    settle();
    container.clock.advance(1s);
  }
  ASSERT_TRUE(eventually([&] { return !site.requests.isEmpty(); }));
  container.clock.advance(8s);
  EXPECT_THAT(failureOf(task).kind(), testing::AnyOf(Kind::connectionTimeout, Kind::receiveTimeout));
  EXPECT_TRUE(QFileInfo(path).dir().isEmpty());
}

TEST_F(RoutedHttpClientTest, CancellingEndsTheDownloadWithoutADirectAttempt) {
  proxy.answers = {kUnfinished};
  proxy.staysOpen = true;
  http.setProxyPort(proxy.port());
  const CancelToken token;
  const auto task = http.download(site.url(), path, {.cancelToken = token});
  ASSERT_TRUE(eventually([&] { return !proxy.requests.isEmpty(); }));
  token.cancel();
  EXPECT_EQ(failureOf(task).kind(), Kind::cancel);
  EXPECT_TRUE(site.requests.isEmpty());
}

TEST_F(RoutedHttpClientTest, GetGoesDirectWhenTheProxyFailsButAStreamNeverDoes) {
  site.answers = {answer(200, "direct")};
  proxy.answers = {""};
  http.setProxyPort(proxy.port());
  EXPECT_EQ(await(http.get(site.url())).body, "direct");

  proxy.answers = {kUnfinished};
  proxy.staysOpen = true;
  QByteArray received;
  const auto stream = http.getStream(
      site.url(), 5s, [&](const HttpResponse&, const QByteArray& piece) { received += piece; });
  ASSERT_TRUE(eventually([&] { return received == "half"; }));
  container.clock.advance(5s);
  EXPECT_EQ(failureOf(stream).kind(), Kind::receiveTimeout);
  EXPECT_EQ(site.requests.size(), 1);
}

}  // namespace
}  // namespace vesk
