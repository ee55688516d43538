#include <gtest/gtest.h>

#include <cmath>

#include "features/app_update/data/installer_hand_off.h"
#include "features/app_update/model/install_progress.h"
#include "features/app_update/model/release_manifest.h"
#include "features/app_update/model/semantic_version.h"
#include "features/app_update/notifier/update_prompt.h"
#include "support/waiting.h"

namespace vesk {
namespace {

TEST(UpdateRules, VersionsHaveTheirOrder) {
  const char* ascending[] = {"1.6.9", "1.6.46", "1.7.0-2", "1.7.0-10", "1.7.0-Beta", "1.7.0-alpha", "1.7"};
  for (std::size_t index = 1; index < std::size(ascending); ++index) {
    EXPECT_TRUE(*SemanticVersion::parse(ascending[index - 1]) < *SemanticVersion::parse(ascending[index]))
        << ascending[index];
  }
  EXPECT_TRUE(std::is_eq(*SemanticVersion::parse("1.7-a.1+5") <=> *SemanticVersion::parse("1.7.0-a")));
  for (const char* text : {"v1.7", "1.7 ", "", "1..2"}) EXPECT_FALSE(SemanticVersion::parse(text)) << text;
}

TEST(UpdateRules, BuildNumbersDecideOnlyWhereVersionsCannot) {
  const struct {
    const char* runningBuild;
    const char* version;
    Json code;
    bool newer;
  } cases[] = {
      {"10646", " 1.6.47", nullptr, true}, {"10646", "1.6.45", 99999, false},
      {"10646", "1.6.46", 10647.0, true},  {"10646", "1.6.46", 10646, false},
      {"", "1.6.46", 10647, false},        {"", "", 10647, true},
      {"", "beta", 10646, false},
  };
  for (const auto& [build, version, code, newer] : cases) {
    EXPECT_EQ(
        isServerUpdateNewer(build, "1.6.46", {{"latest_version", version}, {"latest_version_code", code}}),
        newer)
        << version << code;
  }
}

TEST(UpdateRules, AManifestKeepsOnlyWhatIsWellFormed) {
  const QString digest(64, 'A');
  EXPECT_EQ(ReleaseArtifactManifest::tryParse("# version=9\r\n=x\rversion = 1.6.47=x \nsha256=" + digest +
                                              "\nsize=5\nsig=QQ=="),
            (ReleaseArtifactManifest{"1.6.47=x", digest.toLower(), 5, "QQ=="}));
  EXPECT_EQ(ReleaseArtifactManifest::tryParse("version=1\nsha256=" + digest +
                                              "0\nsize=12MB\ned25519_sig=\nsig=QQ=="),
            ReleaseArtifactManifest{"1"});
  EXPECT_FALSE(ReleaseArtifactManifest::tryParse("version=\nsize=1"));
}

TEST(UpdateRules, AnAppcastGivesItsNewestWindowsRelease) {
  const QByteArray feed = R"(<rss xmlns:u="urn:updates"><channel>
    <item><enclosure url="mac.dmg" u:version="3.0.0" u:os="macos"/></item>
    <item><description><![CDATA[<b>Notes</b>]]></description><u:minimumVersion>1.5</u:minimumVersion>
      <enclosure url=" new.exe " u:version="2.0.0" u:os="windows"/></item>
    <item><u:tags><u:criticalUpdate/></u:tags><u:version>1.9.0</u:version></item></channel></rss>)";
  EXPECT_EQ(UpdateOffer::fromAppcast(feed, "1.6.46"),
            (UpdateOffer{"2.0.0", "new.exe", "<b>Notes</b>", false}));
  EXPECT_TRUE(UpdateOffer::fromAppcast(feed, "1.4.0")->force);
  EXPECT_TRUE(UpdateOffer::fromAppcast(QByteArray(feed).replace("1.9.0", "2.1.0"), "1.6.46")->force);
  EXPECT_FALSE(UpdateOffer::fromAppcast(feed, "2.0.0"));
  EXPECT_FALSE(UpdateOffer::fromAppcast(feed.chopped(30), "1.6.46"));
}

TEST(UpdateRules, TheScriptsStatusIsUnderstood) {
  using enum WindowsUpdateOutcome;
  const std::pair<const char*, std::optional<WindowsUpdateOutcome>> cases[] = {
      {"booting", std::nullopt},
      {"started:4242", installed},
      {"exit:0", installed},
      {"exit:5", cancelled},
      {"exit:1", fallbackToBrowser},
      {"error:0:The operation was Canceled", cancelled},
      {"error:2:No such file", fallbackToBrowser},
  };
  for (const auto& [status, outcome] : cases) EXPECT_EQ(outcomeOfStatus(status), outcome) << status;
  EXPECT_TRUE(buildInnoSetupArgs(R"(C:\My "Apps"\Vesk)").endsWith(R"(/NORESTART "/DIR=C:\My Apps\Vesk")"));
}

TEST(UpdateRules, TheProgressReadsAsAPercentageWithinItsBounds) {
  // Receiving: the status says the package is coming. Measured: the bar has a value.
  const std::tuple<double, int, bool, bool> cases[] = {
      {0, 0, false, false},   {0.42, 42, true, true},  {1, 100, true, true},
      {1.5, 100, true, true}, {-0.5, 0, false, false}, {NAN, 0, true, false},
  };
  const InstallProgress progress;
  for (const auto& [fraction, percent, receiving, measured] : cases) {
    progress.setFraction(fraction);
    EXPECT_EQ(progress.percent(), percent) << fraction;
    EXPECT_EQ(progress.isReceiving(), receiving) << fraction;
    EXPECT_EQ(progress.isMeasured(), measured) << fraction;
  }
}

TEST(UpdateRules, AVersionPromptsOnceAndOnceMoreWhenForced) {
  UpdatePromptGate gate;
  const auto opens = [&](const UpdateOffer& offer) { return gate.open(offer, Owner()); };
  const UpdateOffer forced{.latestVersion = "1.6.47", .force = true};
  EXPECT_TRUE(opens({"1.6.47"}));
  EXPECT_FALSE(opens({" 1.6.47"}));
  EXPECT_TRUE(opens(forced));
  EXPECT_FALSE(opens(forced));

  const Owner open;
  EXPECT_TRUE(gate.open({}, open));
  EXPECT_FALSE(opens({}));
}

}  // namespace
}  // namespace vesk
