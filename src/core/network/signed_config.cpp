#include "core/network/signed_config.h"

#include <sodium.h>

#include <set>

#include "base/base64.h"

namespace vesk {
namespace {

const unsigned char* bytesOf(const QByteArray& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.constData());
}

std::optional<Json> openPayload(const QByteArray& payload, const QString& signature,
                                const QStringList& trustedKeys) {
  if (!verifyConfigSignature(payload, signature, trustedKeys)) return std::nullopt;
  auto json = tryParseJson(payload);
  if (!json || !json->is_object() || payloadRepeatsTransportPolicyField(payload)) return std::nullopt;
  return json;
}

}  // namespace

bool verifyConfigSignature(const QByteArray& message, const QString& signature,
                           const QStringList& trustedKeys) {
  const auto signatureBytes = decodeBase64(signature);
  if (!signatureBytes || signatureBytes->size() != crypto_sign_BYTES || sodium_init() < 0) return false;
  return std::ranges::any_of(trustedKeys, [&](const QString& encodedKey) {
    const auto key = decodeBase64(withBase64Padding(encodedKey));
    return key && key->size() == crypto_sign_PUBLICKEYBYTES &&
           crypto_sign_verify_detached(bytesOf(*signatureBytes), bytesOf(message), message.size(),
                                       bytesOf(*key)) == 0;
  });
}

bool payloadRepeatsTransportPolicyField(const QByteArray& payload) {
  int policies = 0;
  bool inPolicy = false;
  bool repeatsKey = false;
  std::set<Json> policyKeys;
  const auto noteKey = [&](int depth, Json::parse_event_t event, const Json& key) {
    if (event != Json::parse_event_t::key) return true;
    if (depth == 1) {
      inPolicy = key == "transport_policy";
      policies += inPolicy;
    } else if (depth == 2 && inPolicy && !policyKeys.insert(key).second) {
      repeatsKey = true;
    }
    return true;
  };
  if (Json::parse(payload.begin(), payload.end(), noteKey, false).is_discarded()) throw FormatError("json");
  return policies > 1 || repeatsKey;
}

std::optional<Json> openSignedConfig(const QByteArray& document, const QStringList& trustedKeys) {
  const Json envelope = tryParseJson(document).value_or(Json());
  const Json& payload = field(envelope, "payload");
  const auto signature = looseField<QString>(envelope, "sig");
  if (!payload.is_string() || !signature) return std::nullopt;
  return openPayload(QByteArray::fromStdString(payload.get<std::string>()), *signature, trustedKeys);
}

std::optional<Json> openCompactConfig(const QString& document, const QStringList& trustedKeys) {
  const QString text = document.trimmed();
  const auto payload = decodeBase64(text.section('.', 0, 0));
  return payload ? openPayload(*payload, text.section('.', 1), trustedKeys) : std::nullopt;
}

}  // namespace vesk
