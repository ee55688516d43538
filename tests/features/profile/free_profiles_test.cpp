#include "features/profile/model/free_profiles.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

QByteArray documentWith(const char* entry) {
  return QByteArray(R"({"profiles": [)") + entry + "]}";
}

constexpr const char* kEntry =
    R"({"region": ["ir"], "title": {"en": "A", "fa": "الف"}, "sublink": "https://a.example/s",
  "tags": {"en": ["x", "y"], "fa": []}, "consent": {"en": "ok", "fa": "باشد"}, "needed_features": ["fragment"]})";

TEST(FreeProfiles, ReadsAStrictDocument) {
  const QList<FreeProfile> entries = parseFreeProfiles(documentWith(kEntry));
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].title.in(true), "الف");
  EXPECT_EQ(entries[0].tagsEn, QStringList({"x", "y"}));

  QByteArray withoutConsent = documentWith(kEntry);
  withoutConsent.replace(R"("consent": {"en": "ok", "fa": "باشد"},)", "");
  const QByteArray badTag = documentWith(kEntry).replace(R"(["x", "y"])", R"(["x", 1])");
  for (const QByteArray& broken :
       {withoutConsent, badTag, QByteArray("[]"), QByteArray(R"({"profiles": {}})")}) {
    EXPECT_THROW(parseFreeProfiles(broken), FormatError) << broken.constData();
  }
}

TEST(FreeProfiles, FitsItsRegionsAndAsksForItsFeatures) {
  FreeProfile entry = parseFreeProfiles(documentWith(kEntry)).at(0);
  EXPECT_TRUE(entry.fits(Region::ir));
  EXPECT_FALSE(entry.fits(Region::cn));
  const UserOverride asked = entry.userOverride(false);
  EXPECT_EQ(asked,
            (UserOverride{.name = "A", .updateInterval = 12, .enableWarp = false, .enableFragment = true}));

  entry.region.clear();
  entry.neededFeatures.reset();
  EXPECT_TRUE(entry.fits(Region::cn));
  EXPECT_FALSE(entry.userOverride(false).enableWarp || entry.userOverride(false).enableFragment);
}

}  // namespace
}  // namespace vesk
