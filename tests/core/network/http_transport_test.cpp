#include "core/network/http_transport.h"

#include <gtest/gtest.h>

#include "core/model/http_error.h"
#include "support/plain_http_server.h"
#include "support/test_container.h"

namespace vesk {
namespace {

struct HttpTransportTest : testing::Test {
  HttpResponse send(const QString& method, std::optional<QByteArray> body = {}) {
    return await(container.get(httpTransportProvider).send({method, QUrl(site.url()), {}, body}));
  }

  PlainHttpServer site;
  TestContainer container;
};

TEST_F(HttpTransportTest, AWriteWhoseConnectionDropsIsNotSentAgain) {
  site.answers = {""};
  EXPECT_THROW(send("POST", "order"), HttpClientError);
  EXPECT_THROW(send("POST"), HttpClientError);
  EXPECT_THROW(send("PUT", "code"), HttpClientError);
  EXPECT_EQ(site.requests.size(), 3);
}

TEST_F(HttpTransportTest, AChallengeIsAnAnswerLikeAnyOther) {
  for (const QByteArray scheme : {"Bearer", "Basic realm=\"x\""}) {
    site.answers = {PlainHttpServer::answer(401, "why", "WWW-Authenticate: " + scheme + "\r\n")};
    const HttpResponse response = send("POST", "{}");
    EXPECT_EQ(response.status, 401);
    EXPECT_EQ(response.body, "why");
    EXPECT_EQ(response.headers["www-authenticate"], scheme);
  }
  EXPECT_EQ(site.requests.size(), 2);
}

}  // namespace
}  // namespace vesk
