// The transport policy: a small object from the service's signed documents that enforces one transport
// capability of the core, or switches that off. These are its rules; TransportPolicyStore keeps it.
#pragma once

#include "base/json.h"

namespace vesk {

// Its message is the reason, a code word such as "expired".
struct PolicyError : Error {
  using Error::Error;

  QString reason() const { return message(); }
};

// Gives the policy back, or throws a PolicyError.
Json validateTransportPolicy(const Json& raw, qint64 nowSeconds);

// SHA-256, in hexadecimal, of the canonical form without the member "sha256".
QString policyDigest(const Json& policy);

// What happened to a policy. An empty attempt or reason is left out.
struct ReceiptDetail {
  QString reason;
  QString attempt;
};
Json policyReceipt(const Json& policy, const QString& status, const ReceiptDetail& detail = {});

// For what could not even be read as a policy.
Json rejectedReceipt(const QString& reason);

// Judges by how the core describes itself in its answer to the options.
bool coreSupportsPolicy(const QString& coreInfoJson, const Json& policy);

// The receipt for the core's answer to a start: "unconfirmed" unless that names this very policy and attempt.
Json checkCorePolicyReceipt(const QString& coreReplyJson, const Json& policy, const QString& attempt);

}  // namespace vesk
