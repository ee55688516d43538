#include "features/transport_policy/transport_policy.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace vesk {
namespace {

constexpr auto kImplementation = "vesk-transport-policy-v1";
constexpr auto kCapability = "vless.reality.vision.utls.v1";
constexpr qint64 kLargestExactInteger = (qint64{1} << 53) - 1;
constexpr std::array kMembers{"schema",   "policy_id", "revision",    "expires_at",
                              "requires", "mode",      "fingerprint", "sha256"};
constexpr std::array kIdentity{"policy_id", "revision", "sha256"};

bool hasValidSchema(const Json& raw) {
  static const QRegularExpression kPolicyId("\\A[a-zA-Z0-9_.-]{1,64}\\z");
  const auto revision = looseField<qint64>(raw, "revision");
  const auto expiresAt = looseField<qint64>(raw, "expires_at");
  return raw.is_object() && raw.size() == kMembers.size() &&
         std::ranges::all_of(kMembers, [&](const char* key) { return raw.contains(key); }) &&
         looseField<qint64>(raw, "schema") == 1 &&
         looseField<QString>(raw, "policy_id").value_or("").contains(kPolicyId) && revision >= 1 &&
         revision <= kLargestExactInteger && expiresAt && expiresAt <= kLargestExactInteger;
}

void checkMode(const Json& policy) {
  const auto mode = looseField<QString>(policy, "mode");
  const auto fingerprint = looseField<QString>(policy, "fingerprint");
  if (mode == "enforce") {
    if (policy["requires"] != Json::array({kCapability}) ||
        (fingerprint != "chrome" && fingerprint != "safari")) {
      throw PolicyError("unsupported_capability");
    }
  } else if (mode == "disabled") {
    if (policy["requires"] != Json::array() || fingerprint != "")
      throw PolicyError("invalid_disabled_policy");
  } else {
    throw PolicyError("unsupported_mode");
  }
}

Json canonical(const Json& value) {
  if (value.is_array()) {
    Json elements = Json::array();
    for (const Json& element : value) elements.push_back(canonical(element));
    return elements;
  }
  if (!value.is_object()) return value;

  std::map<QString, Json> sorted;
  for (const auto& [key, member] : value.items()) sorted[QString::fromStdString(key)] = canonical(member);
  Json object = Json::object();
  for (const auto& [key, member] : sorted) object[key.toStdString()] = member;
  return object;
}

// Our status for the core's, when that fits the policy's mode.
std::optional<QString> confirmedStatus(const Json& policy, const Json& receipt) {
  const auto status = looseField<QString>(receipt, "status");
  const auto matched = looseField<qint64>(receipt, "matched");
  if (looseField<QString>(policy, "mode") == "disabled") {
    if (status == "disabled" && matched == 0) return "disabled";
  } else if (status == "loaded" && matched > 0) {
    return "applied";
  } else if (status == "no_match" && matched == 0) {
    return "not_applicable";
  }
  return std::nullopt;
}

}  // namespace

Json validateTransportPolicy(const Json& raw, qint64 nowSeconds) {
  if (!hasValidSchema(raw)) throw PolicyError("invalid_schema");
  if (nowSeconds >= requiredField<qint64>(raw, "expires_at")) throw PolicyError("expired");
  checkMode(raw);
  if (looseField<QString>(raw, "sha256") != policyDigest(raw)) throw PolicyError("hash_mismatch");
  return raw;
}

QString policyDigest(const Json& policy) {
  Json content = policy;
  content.erase("sha256");
  return QCryptographicHash::hash(encodeJson(canonical(content)), QCryptographicHash::Sha256).toHex();
}

Json policyReceipt(const Json& policy, const QString& status, const ReceiptDetail& detail) {
  Json receipt;
  for (const char* key : kIdentity) receipt[key] = field(policy, key);
  receipt["status"] = status;
  if (!detail.reason.isEmpty()) receipt["reason"] = detail.reason;
  if (!detail.attempt.isEmpty()) receipt["attempt"] = detail.attempt;
  return receipt;
}

Json rejectedReceipt(const QString& reason) {
  return {{"status", "rejected"}, {"reason", reason}};
}

bool coreSupportsPolicy(const QString& coreInfoJson, const Json& policy) {
  const Json info = tryParseJson(coreInfoJson.toUtf8()).value_or(Json());
  const Json& offered = field(info, "transport_policy_capabilities");
  const Json& required = field(policy, "requires");
  return looseField<QString>(info, "implementation") == kImplementation && offered.is_array() &&
         required.is_array() && std::all_of(required.begin(), required.end(), [&](const Json& capability) {
           return std::find(offered.begin(), offered.end(), capability) != offered.end();
         });
}

Json checkCorePolicyReceipt(const QString& coreReplyJson, const Json& policy, const QString& attempt) {
  const Json reply = tryParseJson(coreReplyJson.toUtf8()).value_or(Json());
  const Json& theirs = field(reply, "transport_policy_receipt");
  const bool isForThisAttempt =
      std::ranges::all_of(kIdentity,
                          [&](const char* key) { return field(theirs, key) == field(policy, key); }) &&
      looseField<QString>(theirs, "attempt") == attempt &&
      looseField<QString>(theirs, "implementation") == kImplementation;
  const auto status = confirmedStatus(policy, theirs);
  if (!isForThisAttempt || !status) {
    return policyReceipt(policy, "unconfirmed", {.reason = "core_receipt_mismatch", .attempt = attempt});
  }
  Json receipt = policyReceipt(policy, *status, {.attempt = attempt});
  receipt["matched"] = theirs["matched"];
  receipt["implementation"] = kImplementation;
  receipt["business_verified"] = false;
  return receipt;
}

}  // namespace vesk
