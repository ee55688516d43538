/*
 * Checks a transport policy's way from arrival to use. A policy is validated, stored only if its
 * revision moves forward, and offered to the core at each start, and the core's answer must match
 * both policy and attempt. The fixture at the end runs whole starts against the sandbox core and
 * reads the reported receipts as one line of outcomes.
 */
#include <gtest/gtest.h>

#include "features/transport_policy/transport_policy_store.h"
#include "support/sandbox_core.h"

namespace vesk {
namespace {

constexpr const char* kStoredKey = "vesk_transport_policy_v1";
// A patch for policyWith that makes a valid disabled policy. The fingerprint must be emptied too:
// with "chrome" left in, validation gives invalid_disabled_policy.
constexpr const char* kDisabled = R"({"mode":"disabled","requires":[],"fingerprint":""})";

// The changes are a JSON merge patch, so a null removes a member. The digest is taken after the
// patch, so a changed policy still matches its hash unless the patch brings its own sha256.
Json policyWith(const char* changes = "{}") {
  Json policy = parseJson(R"({"schema":1,"policy_id":"p-1","revision":7,"expires_at":9000000000,
      "requires":["vless.reality.vision.utls.v1"],"mode":"enforce","fingerprint":"chrome"})");
  policy.merge_patch(parseJson(changes));
  if (!policy.contains("sha256")) policy["sha256"] = policyDigest(policy);
  return policy;
}

// A reason says more than the status, so it wins when a receipt has both.
QString outcomeOf(const Json& receipt) {
  return toText(receipt.contains("reason") ? receipt["reason"] : receipt["status"]);
}

TEST(TransportPolicy, TheDigestIsOfTheSortedCompactForm) {
  EXPECT_EQ(policyDigest(policyWith()), "b0130463021246e97ca7ec4699a905772d7b8c5c93341d194f9ededab7ef73ba");
}

// The checks run in a fixed order, so a policy with two faults shows the earlier one: expired
// comes before the unsupported mode. Removing mode while adding a stranger keeps the number of
// members, so counting them would not find the fault. A revision must be a whole number from 1 to
// below 2^53, and 1.0 does not count as one.
TEST(TransportPolicy, ValidationNamesTheFirstFault) {
  const std::pair<const char*, const char*> cases[]{
      {"{}", "valid"},
      {kDisabled, "valid"},
      {R"({"extra":1})", "invalid_schema"},
      {R"({"mode":null,"extra":1})", "invalid_schema"},
      {R"({"revision":1.0})", "invalid_schema"},
      {R"({"revision":0})", "invalid_schema"},
      {R"({"revision":9007199254740992})", "invalid_schema"},
      {R"({"policy_id":"p\n"})", "invalid_schema"},
      {R"({"expires_at":1000,"mode":"other"})", "expired"},
      {R"({"requires":["vless.reality.vision.utls.v1","vless.reality.vision.utls.v1"]})",
       "unsupported_capability"},
      {R"({"fingerprint":"firefox"})", "unsupported_capability"},
      {R"({"mode":"disabled","requires":[]})", "invalid_disabled_policy"},
      {R"({"mode":"other"})", "unsupported_mode"},
      {R"({"sha256":"00"})", "hash_mismatch"}};
  for (const auto& [changes, expected] : cases) {
    // The time is 1000, so a policy that expires at 1000 has already expired.
    const auto result = attempt([&] { return validateTransportPolicy(policyWith(changes), 1000); });
    EXPECT_EQ(result ? "valid" : toText(result.error()), expected) << changes;
  }
}

TEST(TransportPolicy, OnlyAReceiptForThisPolicyAndAttemptConfirms) {
  const Json policy = policyWith();
  // Builds a core answer that fits in every respect, then spoils it with the patch. The unpatched
  // case proves that the mismatches below come from the patch alone.
  const auto check = [&](const char* changes) {
    Json theirs = policyReceipt(policy, "loaded", {.attempt = "a"});
    theirs.update({{"implementation", "vesk-transport-policy-v1"}, {"matched", 3}});
    theirs.merge_patch(parseJson(changes));
    return checkCorePolicyReceipt(toText(Json{{"transport_policy_receipt", theirs}}), policy, "a");
  };
  EXPECT_TRUE(toText(check("{}"))
                  .endsWith(R"("status":"applied","attempt":"a","matched":3,)"
                            R"("implementation":"vesk-transport-policy-v1","business_verified":false})"));
  // A match count of zero or in floating-point form is refused like a wrong attempt or revision.
  for (const char* changes :
       {R"({"matched":0})", R"({"matched":3.0})", R"({"attempt":"b"})", R"({"revision":8})",
        R"({"implementation":null})", R"({"status":"disabled","matched":0})"}) {
    EXPECT_EQ(outcomeOf(check(changes)), "core_receipt_mismatch") << changes;
  }
  // The right implementation is not enough: the core must also name the capability that the policy
  // requires.
  EXPECT_FALSE(coreSupportsPolicy(
      R"({"implementation":"vesk-transport-policy-v1","transport_policy_capabilities":["x"]})", policy));
}

TEST(TransportPolicyStore, OnlyMovesForward) {
  TestContainer app;
  TransportPolicyStore& store = app.get(transportPolicyStoreProvider);
  EXPECT_EQ(store.pending(), std::nullopt);
  await(app.preferences().setString(kStoredKey, "not JSON"));
  // Nothing stored is an empty answer, but damaged text is an error. It does not hold back the
  // first ingest below, which is accepted.
  EXPECT_THROW(store.pending(), PolicyError);

  // All five are created before one is awaited, yet each is judged against the result of the one
  // before. Revision 7 is accepted, then unchanged; 5 is a rollback; 7 with another fingerprint is
  // a conflict; 8 moves on.
  QList<Task<Json>> ingests;
  for (const char* changes :
       {"{}", "{}", R"({"revision":5})", R"({"fingerprint":"safari"})", R"({"revision":8})"}) {
    ingests << store.ingestVerified(policyWith(changes));
  }
  QStringList outcomes;
  for (const auto& ingest : ingests) outcomes << outcomeOf(await(ingest));
  EXPECT_EQ(outcomes.join(' '), "accepted unchanged revision_rollback revision_conflict accepted");

  const QString file = app.path(PreferenceStore::kFileName);
  // A folder in the file's place makes the next write fail. The stored policy must then still be
  // revision 8, not the 9 that was never saved.
  ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
  EXPECT_EQ(outcomeOf(await(store.ingestVerified(policyWith(R"({"revision":9})")))), "storage_failed");
  EXPECT_EQ(store.pending().value()["revision"], 8);
}

// A container whose single node uses reality and vision, with the default policy already stored.
struct Handshake : testing::Test {
  Handshake() {
    app.core.addNode("Tokyo", "security=reality&flow=xtls-rprx-vision");
    store(policyWith());
  }

  // Writes the preference directly, past the checks of ingestVerified, so that a test can plant an
  // expired or damaged policy.
  void store(const Json& policy) {
    await(app.preferences().setString(kStoredKey, toText(Json{{"policy", policy}})));
  }

  // The outcomes of the receipts that one start reports, then whether it succeeded.
  QString start() {
    // Without this the line would also hold the outcomes of earlier starts.
    app.clientEvents.clear();
    const bool started = await(app.start()).has_value();
    await(app.service.stop());
    QStringList outcomes;
    for (const Json& receipt : app.clientEvents["transport_policy"]) outcomes << outcomeOf(receipt);
    return (outcomes << (started ? "started" : "failed")).join(' ');
  }

  CoreContainer app;
  static constexpr const char* kSettings = "ChangeKestrinSettings";
  // Each start sends the settings four times: the third call carries the base options and the
  // fourth the policy. Letting two or three calls pass aims a fault at one of them.
  static constexpr Calls kBaseCall{.after = 2};
  static constexpr Calls kPolicyCall{.after = 3};
};

TEST_F(Handshake, TheCoreConfirmsEachAttempt) {
  EXPECT_EQ(start(), "prepared applied started");
  // Read before the second start, because its attempt is compared with the later one at the end.
  const Json saved = parseJson(app.preferences().getString("vesk_transport_policy_receipt_v1")->toUtf8());
  EXPECT_EQ(saved["observed_at"], inSeconds(app.clock.now().sinceEpoch()));
  store(policyWith(kDisabled));
  EXPECT_EQ(start(), "prepared disabled started");

  const QList<Json> sent = app.core.journal(kSettings);
  ASSERT_EQ(sent.size(), 8);
  // Two starts make eight calls. The base options come without a policy, the next call adds it
  // with an attempt id, and the second start uses a new id.
  EXPECT_FALSE(sent[2]["options"].contains("transport-policy"));
  EXPECT_EQ(sent[3]["options"]["transport-policy-attempt"], saved["attempt"]);
  EXPECT_NE(sent[7]["options"]["transport-policy-attempt"], saved["attempt"]);
}

// Each fault is reported as a single outcome and the start goes on without the policy.
TEST_F(Handshake, APolicyThatCannotBeUsedNeverBlocksAStart) {
  app.core.refuse(kSettings, MessageType::empty, "an older core", kBaseCall);
  EXPECT_EQ(start(), "unsupported_core started");
  app.core.refuse(kSettings, MessageType::unexpectedError, "no", kPolicyCall);
  EXPECT_EQ(start(), "core_rejected started");
  app.core.failCall(kSettings, GrpcCode::unknown, "broken", kPolicyCall);
  EXPECT_EQ(start(), "core_prepare_failed started");
  store(policyWith(R"({"expires_at":1})"));
  EXPECT_EQ(start(), "expired started");
  store("damaged");
  EXPECT_EQ(start(), "state_corrupt started");
}

TEST_F(Handshake, ACoreThatRefusesTheBaseOptionsOrTheStartDoes) {
  app.core.refuse(kSettings, MessageType::unexpectedError, "no", kBaseCall);
  EXPECT_EQ(await(app.start()).error().detail(), "Transport policy preparation failed: core_base_rejected");
  app.core.failCall(kSettings, GrpcCode::unknown, "broken", kPolicyCall);
  // After a failed policy call the core has to be reset. If it refuses that as well, the start is
  // given up before Start is sent, as the empty journal shows.
  app.core.refuse(kSettings, MessageType::unexpectedError, "no");
  EXPECT_EQ(await(app.start()).error().detail(), "Transport policy preparation failed: core_reset_failed");
  EXPECT_TRUE(app.core.journal("Start").isEmpty());

  app.core.failCall("Start", GrpcCode::unknown, "broken");
  EXPECT_EQ(start(), "prepared core_start_failed failed");
}

}  // namespace
}  // namespace vesk
