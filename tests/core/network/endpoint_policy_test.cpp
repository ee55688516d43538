#include "core/network/endpoint_policy.h"

#include <gtest/gtest.h>

#include "core/network/https_origin.h"
#include "support/waiting.h"

namespace vesk {
namespace {

TEST(HttpsOrigin, TakesNothingButAnOrigin) {
  EXPECT_EQ(httpsOrigins({"https://A.example/", "https://b.example:443", "https://[::1]:8443"}),
            (QStringList{"https://a.example", "https://b.example", "https://[::1]:8443"}));
  EXPECT_EQ(httpsOrigins({"http://a.example", "https://", "https://me@a.example", "https://a.example/api",
                          "https://a.example?", "https://a.example#", "https://a.example:0",
                          "https://a.example:65536", "a.example"}),
            QStringList());
}

TEST(EndpointPolicy, RebasesOnlyTheServicesOwnLinks) {
  const EndpointPolicy policy({"https://a.example", "http://plain.example", "https://b.example:8443"},
                              {"old.example"}, {"sub.example:444", "bad.example/path"});
  EXPECT_EQ(
      encodeJson(policy.toJson()),
      R"({"version":1,"origins":["https://a.example","https://b.example:8443","https://sub.example:444"],)"
      R"("known_hosts":["sub.example","a.example","b.example","old.example"]})");

  const QString rest = "/sub/a%2Fb?k=%26#name";
  const QStringList rebased{"https://a.example" + rest, "https://b.example:8443" + rest,
                            "https://sub.example:444" + rest};
  EXPECT_EQ(policy.candidates(" https://a.example" + rest + " "), rebased);
  EXPECT_EQ(policy.candidates("https://old.example" + rest), rebased);
  EXPECT_EQ(policy.candidates("https://b.example" + rest), rebased + QStringList{"https://b.example" + rest});

  for (const QString foreign :
       {"http://a.example/sub/x", "https://me@a.example/sub/x", "https://a.example/api/x",
        "https://a.example/sub/../api/x", "https://x.a.example/sub/x"}) {
    EXPECT_EQ(policy.candidates(foreign), QStringList{foreign});
  }
}

}  // namespace
}  // namespace vesk
