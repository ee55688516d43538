#include "features/transport_policy/transport_policy_store.h"

namespace vesk {
namespace {

constexpr const char* kPolicyKey = "vesk_transport_policy_v1";
constexpr const char* kReceiptKey = "vesk_transport_policy_receipt_v1";

}  // namespace

TransportPolicyStore::TransportPolicyStore(Container& container)
    : m_clock(container.get(clockProvider)), m_store(container.get(sharedPreferencesProvider)) {}

Task<Json> TransportPolicyStore::ingestVerified(Json raw) {
  try {
    co_return co_await m_ingests.run([this, &raw] { return ingest(raw); });
  } catch (const PolicyError& error) {
    co_return rejectedReceipt(error.reason());
  }
}

std::optional<Json> TransportPolicyStore::pending() const {
  if (m_writing) throw PolicyError("storage_pending");
  std::optional<Json> policy = readablePolicy();
  if (!policy && m_store.containsKey(kPolicyKey)) throw PolicyError("state_corrupt");
  return policy;
}

Task<void> TransportPolicyStore::saveReceipt(Json receipt) {
  receipt["observed_at"] = nowSeconds();
  if (!co_await settled(m_store.setString(kReceiptKey, toText(receipt))))
    throw PolicyError("receipt_storage_failed");
}

Task<Json> TransportPolicyStore::ingest(Json raw) {
  const Json policy = validateTransportPolicy(raw, nowSeconds());
  if (const auto stored = readablePolicy()) {
    const Json current =
        validateTransportPolicy(*stored, 0);  // Its revision counts even after it has expired.
    if (policy["revision"] < current["revision"]) throw PolicyError("revision_rollback");
    if (policy["revision"] == current["revision"]) {
      if (policy["sha256"] != current["sha256"]) throw PolicyError("revision_conflict");
      co_return policyReceipt(policy, "unchanged");
    }
  }
  co_await write(policy);
  co_return policyReceipt(policy, "accepted");
}

std::optional<Json> TransportPolicyStore::readablePolicy() const {
  const Json state = tryParseJson(toText(m_store.get(kPolicyKey)).toUtf8()).value_or(Json());
  const Json& policy = field(state, "policy");
  return policy.is_object() ? std::optional<Json>(std::in_place, policy) : std::nullopt;
}

// The preference store takes a failed write back by itself, so memory and disk never disagree afterwards.
Task<void> TransportPolicyStore::write(Json policy) {
  m_writing = true;
  const Finally done([this] { m_writing = false; });
  if (!co_await settled(m_store.setString(kPolicyKey, toText(Json{{"policy", policy}})))) {
    throw PolicyError("storage_failed");
  }
}

}  // namespace vesk
