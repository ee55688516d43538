/*
 * Checks that a recovery config is taken whole or not at all. A valid sample is first shown to
 * pass, then spoiled one detail at a time through its JSON text, and the seed test feeds the same
 * sample in as text and as Base64.
 */
#include "core/recovery/control_recovery_config.h"

#include <gtest/gtest.h>

#include "support/recovery_samples.h"

namespace vesk {
namespace {

const Json kValid = recoveryConfig("https://inner.example");

TEST(ControlRecoveryConfig, OneWrongDetailRefusesTheWhole) {
  EXPECT_EQ(ControlRecoveryConfig::parse(kValid, 2).toJson(), kValid);

  // Each pair is a piece of the valid text and its replacement. If a piece no longer occurred in
  // the sample, the config would stay valid and the row would fail, so an outdated row cannot pass
  // unnoticed.
  const std::pair<const char*, const char*> spoilers[] = {
      {R"("v":2)", R"("v":1)"},
      {R"("v":2)", R"("v":2,"more":1)"},
      {"true", "false"},
      {"inner.example", "inner.example:443"},
      {"inner.example", "inner.example/"},
      {"127.0.0.1:443", "node.example:443"},
      {"127.0.0.1:443", "127.0.0.1"},
      {"type=ws", "type=ws&type=ws"},
      {"type=ws", "type=ws&allowInsecure=1"},
      {"host=edge", "host=other"},
      {"a-long-enough-path", "short"},
      {"fp=chrome", "fp=edge"},
      {"sid=01ab", "sid=01ab&spx=1"},
      {"BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBA", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
      {"BBA&", "BBB&"}};
  for (const auto& [good, bad] : spoilers) {
    EXPECT_THROW(ControlRecoveryConfig::parse(parseJson(encodeJson(kValid).replace(good, bad)), 2),
                 FormatError)
        << bad;
  }
  Json firstVersion = kValid;
  firstVersion["v"] = 1;
  // The version matches the one asked for, so the refusal comes from the nodes: version 1 does not
  // take the second one, and passes once it is erased.
  EXPECT_THROW(ControlRecoveryConfig::parse(firstVersion, 1), FormatError);
  firstVersion["nodes"].erase(1);
  EXPECT_TRUE(ControlRecoveryConfig::parse(firstVersion, 1).enabled);
}

TEST(ControlRecoveryConfig, ASeedIsJsonOrBase64WithAtMostFourNodes) {
  const QByteArray encoded =
      encodeJson(kValid).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  EXPECT_EQ(ControlRecoveryConfig::parseSeed(encoded).toJson(), kValid);
  EXPECT_TRUE(ControlRecoveryConfig::tryParseSeed(toText(kValid)));

  QStringList five;
  // The five nodes differ only in the name after '#', which leaves their number as the fault.
  for (const char name : {'1', '2', '3', '4', '5'}) five.append(kWebSocketNode + '#' + name);
  for (const QString& seed : QStringList{"", "!", toText(recoveryConfig("https://inner.example", five))}) {
    EXPECT_FALSE(ControlRecoveryConfig::tryParseSeed(seed));
  }
}

}  // namespace
}  // namespace vesk
