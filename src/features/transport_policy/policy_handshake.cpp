#include "features/transport_policy/policy_handshake.h"

#include "base/random_hex.h"
#include "core/app_info/app_info.h"
#include "core/logger/logger.h"

namespace vesk {
namespace {

constexpr Logger loggy{"KestrinCoreService"};
constexpr int kAttemptIdBytes = 16;

bool isAccepted(const CoreInfoResponse& response) {
  return response.messageType == MessageType::empty;
}

}  // namespace

PolicyHandshake::PolicyHandshake(Container& container)
    : m_container(container), m_store(container.get(transportPolicyStoreProvider)) {}

Task<Result<void, QString>> PolicyHandshake::prepare(CoreClient client, Json baseOptions) {
  m_prepared.reset();
  if (baseOptions.is_null()) co_return {};
  const std::optional<Json> policy = co_await pendingPolicy();

  // Also wipes the policy of an earlier start from the core.
  const CoreInfoResponse base = co_await client.changeKestrinSettings(baseOptions);
  if (!isAccepted(base)) co_return fail("core_base_rejected");
  if (!policy) co_return {};

  const Result<void> offered = co_await settled(offer(client, baseOptions, *policy, base.message));
  if (offered) co_return {};

  const bool refused = isError<PolicyError>(offered.error());
  // After any other error nobody knows which options the core holds.
  if (!refused && !isAccepted(co_await client.changeKestrinSettings(baseOptions)))
    co_return fail("core_reset_failed");
  co_await record(policyReceipt(*policy, "rejected",
                                {.reason = refused ? toText(offered.error()) : "core_prepare_failed"}));
  co_return {};
}

Task<void> PolicyHandshake::conclude(QString message, bool accepted) {
  if (!m_prepared) co_return;
  const auto& [policy, attemptId] = *m_prepared;
  co_await record(
      accepted ? checkCorePolicyReceipt(message, policy, attemptId)
               : policyReceipt(policy, "failed", {.reason = "core_start_failed", .attempt = attemptId}));
}

Task<std::optional<Json>> PolicyHandshake::pendingPolicy() {
  QString reason;
  try {
    co_return m_store.pending();
  } catch (const PolicyError& error) {
    reason = error.reason();
  }
  co_await record(rejectedReceipt(reason));
  co_return std::nullopt;
}

Task<void> PolicyHandshake::offer(CoreClient client, Json options, Json policy, QString coreInfo) {
  validateTransportPolicy(policy, m_store.nowSeconds());
  if (!coreSupportsPolicy(coreInfo, policy)) throw PolicyError("unsupported_core");

  const QString attemptId = randomHex(kAttemptIdBytes);
  options["transport-policy"] = policy;
  options["transport-policy-attempt"] = attemptId;
  if (!isAccepted(co_await client.changeKestrinSettings(options))) throw PolicyError("core_rejected");

  m_prepared = Prepared{policy, attemptId};
  co_await record(policyReceipt(policy, "prepared", {.attempt = attemptId}));
}

Task<void> PolicyHandshake::record(Json receipt) {
  try {
    co_await m_store.saveReceipt(receipt);
    const AppInfoEntity& app = m_container.get(appInfoProvider);
    receipt["platform"] = "windows";
    receipt["app"] = concat(app.version, "+", app.buildNumber);
    m_container.get(coreHooksProvider).reportClientEvent("transport_policy", receipt);
  } catch (const Error&) {
    loggy.warning("transport policy receipt could not be persisted");
  }
}

}  // namespace vesk
