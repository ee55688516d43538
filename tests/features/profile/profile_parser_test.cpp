#include "features/profile/model/profile_parser.h"

#include <gtest/gtest.h>

#include "features/diagnostics/diag_log.h"
#include "features/profile/data/ipv6_probe.h"
#include "support/test_container.h"

namespace vesk {
namespace {

ProfileEntity parsed(const ProfileHeaders& headers, const QString& content = {}, ProfileEntity profile = {}) {
  profile.populatedHeaders = ProfileParser::populateHeaders(content, headers);
  return ProfileParser::parse(profile, content, "vesk.example");
}

TEST(ProfileParser, NamesAProfile) {
  const ProfileEntity local{.type = ProfileType::local};
  const struct {
    ProfileHeaders headers;
    QString content;
    ProfileEntity profile;
    const char* name;
  } cases[] = {
      {{{"profile-title", "Header"}}, "# profile-title: Comment", {}, "Header"},
      {{}, QString("x\n// Profile-Title : A: B ").toUtf8().toBase64(), {}, "A: B"},
      {{}, QString(10, '\n') + "#profile-title: Late", {}, "Vesk"},
      {{{"profile-title", "base64:IOW3peS9nA=="}}, "", {}, " 工作"},
      {{{"profile-title", "sub.VESK.example"}}, "", {}, "Vesk"},
      {{{"profile-title", "Header"}}, "", {.userOverride = {{.name = "my vesk.example"}}}, "my vesk.example"},
      {{{"content-disposition", R"(attachment; filename="File")"}},
       "",
       {.url = "https://a.example/x#F"},
       "File"},
      {{}, "", {.url = "https://a.example/list.txt#My%20List"}, "My%20List"},
      {{}, "", {.url = "https://a.example/list.yaml?token=1"}, "list"},
      {{}, "junk\nvless://id@a:1#A%2B%20B -> C", local, "A+ B"},
      {{}, "vmess://abc#Own", local, "VMess"},
      {{}, "hy2://a:1", local, "Hysteria2"},
      {{}, "{}", local, "Unknown"},
  };
  for (const auto& [headers, content, profile, name] : cases)
    EXPECT_EQ(parsed(headers, content, profile).name, name);
}

TEST(ProfileParser, ReadsFiguresIntervalAndOverrides) {
  const auto profile = parsed({{"subscription-userinfo", "upload=1.9; download=2; total=0; expire=;"},
                               {"profile-update-interval", "24"},
                               {"support-url", "https://help.example"},
                               {"profile-web-page-url", "javascript:x"},
                               {"enable-warp", "True"},
                               {"enable-fragment", "true"}});
  EXPECT_EQ(profile.subInfo, (SubscriptionInfo{1, 2, 920'233'720'369, DateTime::fromSeconds(92'233'720'368),
                                               std::nullopt, "https://help.example"}));
  EXPECT_EQ(profile.options, ProfileOptions{24h});
  EXPECT_EQ(profile.profileOverride, R"({"tls-tricks":{"enable-fragment":true}})");

  const ProfileHeaders daily{{"profile-update-interval", "24"}};
  EXPECT_EQ(parsed(daily, "", {.userOverride = {{.updateInterval = 12}}}).options, ProfileOptions{12h});
  EXPECT_FALSE(
      parsed(daily, "", {.userOverride = {{.isAutoUpdateDisable = true, .updateInterval = 12}}}).options);
  EXPECT_FALSE(parsed({{"subscription-userinfo", "upload=1;download=2"}}, "", profile).subInfo);
}

TEST(ProfileParser, RefusesBrokenHeaders) {
  const std::pair<const char*, const char*> cases[] = {
      {"profile-title", "base64:!"},
      {"profile-update-interval", "daily"},
      {"subscription-userinfo", "upload"},
      {"subscription-userinfo", "upload=NaN"},
      {"subscription-userinfo", "upload=1;download=1;total=1;expire=9e15"},
  };
  for (const auto& [key, value] : cases) EXPECT_THROW(parsed({{key, value}}), FormatError) << value;
}

TEST(UserOverride, HasAStableStoredForm) {
  EXPECT_EQ(UserOverride::fromStr(R"({"version":7,"updateInterval":12.9})").toStr(),
            R"({"version":1,"name":null,"isAutoUpdateDisable":false,"updateInterval":12,"enableWarp":null,)"
            R"("enableFragment":null})");
  EXPECT_THROW(UserOverride::fromStr(R"({"name":1})"), FormatError);
}

TEST(Ipv6Probe, ConnectsOnlyForNewAddressesOrAfterTenMinutes) {
  struct Probe : Ipv6Probe {
    using Ipv6Probe::Ipv6Probe;
    QStringList globalAddresses() const override { return addresses; }
    Task<bool> connectAny() override { return readyTask(++connects % 2 == 1); }

    QStringList addresses;
    int connects = 0;
  };
  TestContainer container;
  Probe probe(container);
  QString values = await(probe.headerValue());
  probe.addresses = {"2001:db8::5"};
  for (const Duration wait : {0s, 599s, 1s}) {
    container.clock.advance(wait);
    values += await(probe.headerValue());
  }
  probe.addresses = {"2001:db8::6"};
  EXPECT_EQ(values + await(probe.headerValue()), "01101");

  EXPECT_TRUE(isGlobalUnicastIpv6(QHostAddress("2001:db8::5")));
  for (const char* address : {"::", "::1", "fe80::1", "fd00::1", "ff02::1", "::ffff:1.2.3.4", "1.2.3.4"}) {
    EXPECT_FALSE(isGlobalUnicastIpv6(QHostAddress(address))) << address;
  }
}

TEST(DiagLog, HidesAccountAndNodeDetails) {
  EXPECT_EQ(
      DiagLog::redact(
          "vless://0A1B2C3D-0000-4000-8000-000000000000@203.0.113.7?pbk=K_1&sid=ab&sni=a.example&host=b "
          "host=c Authorization: Bearer abcdefgh.ij token=short"),
      "vless://<uuid>@203.0.x.x?pbk=<redacted>&sid=<redacted>&sni=<redacted>&host=<redacted> "
      "host=c Authorization: <auth redacted> token=short");
}

}  // namespace
}  // namespace vesk
