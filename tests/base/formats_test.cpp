/*
 * Pins down how the basic text formats treat odd input: JSON, dates, addresses, Base64, random hex
 * and cutting text. Most cases are pairs of an input and the exact text expected back.
 */
#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/date_time.h"
#include "base/json.h"
#include "base/random_hex.h"
#include "base/text.h"
#include "base/uri.h"
#include "support/waiting.h"

namespace vesk {
namespace {

TEST(Json, KeepsOrderAndNumberTypes) {
  const QByteArray text = R"({"z":1,"a":1.0,"list":["é"]})";
  const Json json = parseJson(text);
  EXPECT_EQ(encodeJson(json), text);
  EXPECT_EQ(looseField<int>(json, "z"), 1);
  // 1.0 stays a fraction, so it does not count as an int, and the loose reader answers with
  // nothing instead of an error.
  EXPECT_EQ(looseField<int>(json, "a"), std::nullopt);
  EXPECT_EQ(requiredField<QStringList>(json, "list"), QStringList{"é"});
  EXPECT_EQ(optionalField<bool>(json, "absent"), std::nullopt);
  // Optional covers a missing member, not one of the wrong type.
  EXPECT_THROW(optionalField<QString>(json, "z"), FormatError);
}

TEST(Json, AMemberThatIsAbsentOrNullHasNoText) {
  const Json json = parseJson(R"({"null":null,"text":"a b","number":1.5,"list":[null,true]})");
  const std::pair<const char*, QString> cases[] = {
      {"absent", ""}, {"null", ""}, {"text", "a b"}, {"number", "1.5"}, {"list", "[null,true]"}};
  for (const auto& [key, text] : cases) EXPECT_EQ(toText(field(json, key)), text) << key;
}

TEST(Json, RefusesWhatCouldOverflow) {
  // Nesting this deep could exhaust the stack of a recursive parser.
  EXPECT_THROW(parseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')), FormatError);
  // Brackets inside a string are not nesting. The escaped quote in front catches a scan that takes
  // it for the end of the string.
  EXPECT_TRUE(tryParseJson("\"\\\"" + QByteArray(1000, '[') + '"'));
  EXPECT_FALSE(tryParseJson("1e999"));
  // This is 2^64 - 1, too large for a signed 64-bit number.
  EXPECT_EQ(jsonAs<qint64>(parseJson("18446744073709551615")), std::nullopt);
  EXPECT_GT(jsonWholeNumber(parseJson("1e300")), 0);
}

TEST(DateTime, ReadsIsoTextsToTheMicrosecond) {
  // Offsets are converted to UTC: 14:05 at +03:30 is 10:35Z, and 14:05 at -02 is 16:05Z. A text
  // without a zone gets no Z. Digits past the sixth are cut, not rounded, and month 13 is refused,
  // not carried into the next year.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-01T14:05:09.123456Z", "2026-03-01T14:05:09.123456Z"},
      {"2026-03-01 14:05:09.1 +03:30", "2026-03-01T10:35:09.100Z"},
      {"20260301T1405-02", "2026-03-01T16:05:00.000Z"},
      {"1969-12-31T23:59:59.9999999Z", "1969-12-31T23:59:59.999999Z"},
      {"2026-03-01", "2026-03-01T00:00:00.000"},
      {"2026-13-01", "null"},
      {"yesterday", "null"},
  };
  for (const auto& [text, iso] : cases) EXPECT_EQ(toText(DateTime::parse(text)), iso) << text;
}

TEST(DateTime, CountsMillisecondsDownwardAndTellsWhichAreOutOfRange) {
  EXPECT_EQ(DateTime(1500us).milliseconds(), 1);
  // Rounds towards the past: -1.5 ms gives -2, where plain integer division would give -1.
  EXPECT_EQ(DateTime(-1500us).milliseconds(), -2);
  EXPECT_EQ(DateTime(-1000us).milliseconds(), -1);
  EXPECT_EQ(DateTime::fromMillisecondsInRange(-1)->sinceEpoch(), -1ms);
  EXPECT_EQ(DateTime::fromMillisecondsInRange(300'000'000'000'000), std::nullopt);
  EXPECT_EQ(DateTime::fromMillisecondsInRange(-70'000'000'000'000), std::nullopt);
  EXPECT_GT(DateTime::fromMilliseconds(300'000'000'000'000), DateTime()) << "which saturates instead";
}

TEST(Uri, NoSegmentCanLeaveItsPlace) {
  // The dots may stay, because with its slash encoded the segment is no longer a step upwards.
  EXPECT_EQ(urlPath({"api", "../x?y#z"}), "/api/..%2Fx%3Fy%23z");
  // Encoding cannot help these: an encoded dot still counts as a dot in a URL, and an empty
  // segment leaves a double slash.
  for (const char* segment : {"", ".", ".."}) EXPECT_THROW(urlPath({"api", segment}), ArgumentError);
}

TEST(Uri, SecretsInAddressesAreCutFromTexts) {
  // User, password, path, query and fragment go; the scheme as written, the port and the words
  // around stay.
  EXPECT_EQ(cutUrlsToOrigins("GET https://me:pw@a.example:8443/sub/KEY?t=1 failed, see HTTP://b.example#x"),
            "GET https://a.example:8443 failed, see HTTP://b.example");
}

TEST(Base64, LeavesAloneWhatEncodesNoText) {
  // The underscore belongs to the URL-safe alphabet, where it stands for a slash.
  EXPECT_EQ(safeDecodeBase64("Pz8_w6k="), "???é");
  // In turn: foreign characters, missing padding, a space, the byte FF, and C3 without the byte
  // that must follow it. The last two decode, but not to UTF-8.
  for (const char* text : {"vless://a@b", "aGk", "aG k", "/w==", "ww=="})
    EXPECT_EQ(safeDecodeBase64(text), text);
}

TEST(RandomHex, GivesTwoLowerCaseDigitsForEachByteAndNeverTheSameTwice) {
  static const QRegularExpression kLowerHex("^[0-9a-f]*$");
  for (const qsizetype bytes : {1, 5, 16}) {
    const QString first = randomHex(bytes);
    EXPECT_EQ(first.size(), 2 * bytes);
    EXPECT_TRUE(first.contains(kLowerHex)) << first.toStdString();
    // Two single bytes match once in 256 tries, so only longer values are compared.
    if (bytes > 4) EXPECT_NE(randomHex(bytes), first);
  }
}

TEST(Text, CutsBetweenCharacters) {
  // The emoji takes two UTF-16 units, so a limit of 2 falls inside it and drops it whole, while 3
  // just holds it.
  EXPECT_EQ(truncated("a😀b", 2), "a");
  EXPECT_EQ(truncated("a😀b", 3), "a😀");
}

}  // namespace
}  // namespace vesk
