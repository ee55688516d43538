/*
 * Checks that a config opens only when a known key signed its exact bytes and its payload is a
 * JSON object with an unambiguous policy. The fixture's signer signs every payload, valid or not,
 * so in the payload table a refusal comes from the content and not from the signature.
 */
#include "core/network/signed_config.h"

#include <gtest/gtest.h>

#include "sandbox/service/document_signer.h"
#include "support/waiting.h"

namespace vesk {
namespace {

struct SignedConfig : testing::Test {
  sandbox::DocumentSigner signer;
  // The right key stands last, behind a malformed one and a stranger's, so each success shows that
  // the search goes on past both. It needs signer to be declared first, because members are
  // initialised in that order.
  QStringList keys{"not a key", sandbox::DocumentSigner().publicKey(), signer.publicKey()};
};

TEST_F(SignedConfig, APayloadMustBeAnObjectWithOneUnambiguousPolicy) {
  const std::pair<QByteArray, bool> cases[] = {
      {R"({ "note" : "é\u00e9",  "ts":1 })", true},
      {R"({"transport_policy":{"a":{"x":1,"x":2},"b":[{"a":1}]},"other":{"a":1,"a":2},"ts":1,"ts":2})", true},
      {R"({"other":{"transport_policy":1},"transport_policy":null})", true},
      {R"({"transport_policy":1,"transport_policy":1})", false},
      {R"({"transport_policy":{},"transport\u005fpolicy":{}})", false},
      {R"({"transport_policy":{"mode":"on","x":[],"m\u006fde":"off"}})", false},
      {"{\"a\":\"line\nbreak\"}", false},
      {"{\"a\":\"\xff\"}", false},
      {"[]", false},
      {"", false}};
  for (const auto& [payload, accepted] : cases) {
    EXPECT_EQ(openSignedConfig(signer.fullForm(payload), keys).has_value(), accepted)
        << payload.toStdString();
    EXPECT_EQ(openCompactConfig(" " + signer.compactForm(payload) + "\n", keys).has_value(), accepted)
        << payload.toStdString();
  }
}

TEST_F(SignedConfig, TheSignatureCoversTheExactBytes) {
  const QByteArray payload = R"({"ts": 1})";
  const QByteArray signature = QByteArray::fromBase64(signer.signature(payload));
  EXPECT_TRUE(verifyConfigSignature(payload, signature.toBase64(QByteArray::Base64UrlEncoding), keys));

  // The same JSON without its space is different bytes.
  EXPECT_FALSE(verifyConfigSignature(R"({"ts":1})", signature.toBase64(), keys));
  EXPECT_FALSE(verifyConfigSignature(payload, signature.toBase64(), keys.mid(0, 2)));
  EXPECT_FALSE(verifyConfigSignature(payload, signature.chopped(1).toBase64(), keys));
  EXPECT_FALSE(verifyConfigSignature(payload, (signature + 'x').toBase64(), keys));
  // In turn: no separator, an empty signature, an empty payload.
  for (const QByteArray& broken :
       QByteArrayList{payload.toBase64(), payload.toBase64() + '.', '.' + signature.toBase64()}) {
    EXPECT_FALSE(openCompactConfig(broken, keys));
  }
}

}  // namespace
}  // namespace vesk
