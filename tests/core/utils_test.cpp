/*
 * Checks the small text rules the app relies on: ports, addresses, import links, sizes, ranges,
 * node names and region. Most tests run a table of inputs through a function that keeps no state.
 * The link launcher is the exception: it needs a container, whose record of opened links shows
 * what was handed on.
 */
#include <gtest/gtest.h>

#include "core/model/optional_range.h"
#include "core/utils/formatters.h"
#include "core/utils/link_parser.h"
#include "core/utils/node_country.h"
#include "core/utils/node_nid.h"
#include "core/utils/region_detector.h"
#include "core/utils/text_direction.h"
#include "core/utils/uri_utils.h"
#include "core/utils/validators.h"
#include "support/test_container.h"

namespace vesk {
namespace {

TEST(Validators, Ports) {
  for (const char* text : {"1", "65535"}) EXPECT_TRUE(isPort(text)) << text;
  // A leading zero, a sign, a space or a line break is refused even where the number itself is in
  // range.
  for (const char* text : {"0", "65536", "080", " 80", "+80", "80\n", ""}) EXPECT_FALSE(isPort(text)) << text;
}

TEST(Validators, Urls) {
  // Outer spaces, upper case, a password containing '@', a space in the query and a host outside
  // ASCII are all accepted.
  for (const char* text :
       {" HTTPS://A.Example ", "ftp://10.0.0.1:21/x", "http://me:p@ss@a-b.example?x y", "http://例子.中国"}) {
    EXPECT_TRUE(isUrl(text)) << text;
  }
  for (const char* text :
       {"a.example", "http://localhost", "http://a--b.example", "http://a.b1", "http://@a.example",
        "http://a b@a.example", "http://1.2.3", "http://a.example\nhttp://b.example", "vless://a.example"}) {
    EXPECT_FALSE(isUrl(text)) << text;
  }
  // These would never finish if the check backtracked.
  EXPECT_FALSE(isUrl("http://" + QString(1'000'000, 'a') + '!'));
  // 900000 characters in which every '@' could end the user part.
  EXPECT_FALSE(isUrl("http://" + QString("a:@").repeated(300'000)));
}

TEST(LinkParser, ReadsWebLinksAndDeepLinks) {
  // The name is decoded, so "My+Work" becomes "My Work", while a web link keeps its address as
  // written. A nested url parameter is decoded exactly once: %252F becomes %2F. In the path form
  // the address is left as it is and the fragment becomes the name. The clash scheme is read only
  // with a url parameter.
  const std::pair<const char*, std::optional<ProfileLink>> cases[] = {
      {" https://a.example/sub?name=My+Work ", ProfileLink{"My Work", "https://a.example/sub?name=My+Work"}},
      {"kestrin://import?url=https%3A%2F%2Fa.example%2Fs%3Fa%3D1%26b%3D%252F&name=W",
       ProfileLink{"W", "https://a.example/s?a=1&b=%2F"}},
      {"kestrin://import/https://a.example/sub?t=a%2Bb#Home",
       ProfileLink{"Home", "https://a.example/sub?t=a%2Bb"}},
      {"clash://install-config?url=https://a.example/sub", ProfileLink{"", "https://a.example/sub"}},
      {"clash://install-config/https://a.example/sub", std::nullopt},
      {"kestrin:import?url=x", std::nullopt},
      {"other://import?url=x", std::nullopt},
  };
  for (const auto& [text, link] : cases) EXPECT_EQ(LinkParser::parse(text), link) << text;
}

TEST(UriUtils, OpensOnlyWebAndMessengerLinks) {
  TestContainer container;
  container.deployment.telegramHosts = {"t.example"};
  UriUtils& links = container.get(uriUtilsProvider);

  for (const char* link :
       {"file:///C:/Windows/notepad.exe", "ms-settings:", "C:\\x.exe", "//host/share", ""}) {
    EXPECT_FALSE(await(links.tryLaunch(QUrl(link)))) << link;
  }
  // An invite and a single name have an app form; a path of two segments has none and opens as a
  // web link.
  for (const char* link : {"https://t.example/+AbC", "https://t.example/news", "https://t.example/a/b"}) {
    EXPECT_TRUE(await(links.tryLaunchTelegram(QUrl(link))));
  }
  // When nothing handles the app's scheme, the same link opens on the web instead.
  container.urls.unknownSchemes = {"tg"};
  EXPECT_TRUE(await(links.tryLaunchTelegram(QUrl("https://t.example/news"))));

  // The refused links above leave no trace here.
  EXPECT_EQ(container.urls.opened, (QStringList{"tg://join?invite=AbC", "tg://resolve?domain=news",
                                                "https://t.example/a/b", "https://t.example/news"}));
}

TEST(Formatters, SizesDatesAndDirections) {
  EXPECT_EQ(ByteFormatter::size(0), "0B");
  EXPECT_EQ(ByteFormatter::size(1536), "1.5KiB");
  // 5000000000 / 1024³ is 4.657, shown with two decimals; trailing zeros are dropped, as in
  // "1MiB/s".
  EXPECT_EQ(ByteFormatter::size(5'000'000'000), "4.66GiB");
  EXPECT_EQ(ByteFormatter::speed(1'048'576), "1MiB/s");
  EXPECT_EQ(DateTimeFormatter::format(*DateTime::parse("2026-03-01T14:05Z")), "Mar 1, 2026 14:05");
  // One right-to-left word against one Latin word reads right to left, one against two does not.
  EXPECT_EQ(textDirection("سرور 12 Tokyo"), Qt::RightToLeft);
  EXPECT_EQ(textDirection("سرور in Tokyo"), Qt::LeftToRight);
}

TEST(OptionalRange, ReadsItsOwnText) {
  // "100-10" comes back unchanged: the ends are neither sorted nor refused. An empty text passes
  // only where it is allowed.
  for (const char* text : {"10-100", "5", "100-10", ""}) {
    EXPECT_EQ(OptionalRange::parse(text, OptionalRange::Empty::allowed).format(), text);
  }
  for (const char* text : {"", "-5", "1-2-3", "a-b"}) EXPECT_FALSE(OptionalRange::tryParse(text)) << text;
}

TEST(NodeNames, GiveTheCountry) {
  // A flag counts only at the front, spaces aside. Without one the first field is empty and the
  // Chinese place name fills the others, so the flag at the end of the last row is ignored.
  const std::pair<const char*, NodeCountry> cases[] = {
      {" 🇯🇵 东京 n12", {"jp", "jp", "日本"}},
      {"🇿🇦 Johannesburg", {"za", "za", "其他"}},
      {"⭐ 新加坡狮城 01", {"", "新加坡狮城", "新加坡狮城"}},
      {"Tokyo 香港中转 🇭🇰", {"", "香港", "香港"}},
  };
  for (const auto& [name, country] : cases) EXPECT_EQ(nodeCountryOf(name), country) << name;
}

TEST(NodeNames, GiveTierLineAndId) {
  for (const char* name : {"HK N7v6-2", "hk-ipv6", "HK (n3v6)"})
    EXPECT_TRUE(isIpv6OnlyNodeName(name)) << name;
  // A letter after "v6" or a fourth digit spoils the match.
  for (const char* name : {"HK n12v6x", "n1234v6"}) EXPECT_FALSE(isIpv6OnlyNodeName(name)) << name;
  for (const char* name : {"香港 n52|移动", "Free HKT"}) EXPECT_TRUE(isResidentialNodeName(name)) << name;
  // A second id, an id behind the '|' or the word 免费 rules the name out.
  for (const char* name : {"香港 n52 n60", "香港|n52", "免费 n52"})
    EXPECT_FALSE(isResidentialNodeName(name)) << name;
  EXPECT_TRUE(isSvipNodeName("SVIP 香港"));
  EXPECT_FALSE(isSvipNodeName("免费 SVIP"));
  EXPECT_EQ(nidFromTag("hk-01§nid=12.5:8443&isp=t"), "12.5:8443");
  // Unknown letters such as x are skipped; if no letter is known, the result is nullopt and not an
  // empty set.
  EXPECT_EQ(entryIspsFromTag("a&isp=cxt"), (QSet<QString>{"telecom", "mobile"}));
  EXPECT_EQ(entryIspsFromTag("a&isp=x"), std::nullopt);
}

TEST(RegionDetector, WeighsOffsetZoneAndLocale) {
  // Offsets are minutes east of UTC, so 210 is +3:30 and settles Iran alone. 270 needs the locale
  // to tell IR from AF. "CST" is ambiguous: 480 makes it China, and -360 makes it US even with a
  // Chinese locale.
  const std::pair<RegionDetector, const char*> cases[] = {
      {{210, "", "en_US"}, "IR"},
      {{270, "", "fa_IR.UTF-8"}, "IR"},
      {{270, "", "fa"}, "AF"},
      {{-180, "America/Sao_Paulo", "en"}, "BR"},
      {{480, "CST", "en"}, "CN"},
      {{-360, "CST", "zh_CN"}, "US"},
      {{480, "SGT", "zh-Hans-SG"}, "CN"},
      {{480, "SGT", "en_SG"}, "US"},
      {{180, "+03", "tr_RU"}, "RU"},
      {{420, "North Asia Standard Time", "en"}, "RU"},
  };
  for (const auto& [detector, country] : cases) EXPECT_EQ(detector.detect(), country) << detector.zoneName;
}

}  // namespace
}  // namespace vesk
