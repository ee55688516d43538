// Checks the signed configuration documents through which the client learns new origins. The Ed25519
// signature covers the exact bytes of the payload, and is verified before they are parsed.
#pragma once

#include <QStringList>

#include "base/json.h"

namespace vesk {

// Keys and signature are in Base64. One key that verifies is enough.
bool verifyConfigSignature(const QByteArray& message, const QString& signature,
                           const QStringList& trustedKeys);

// Parsers disagree about which of two equal keys wins, so the policy may not be ambiguous in this way.
// Throws a FormatError for what is not JSON.
bool payloadRepeatsTransportPolicyField(const QByteArray& payload);

// The payload object of a document that passes every check.
// The full form is {"payload": text, "sig": signature}; the compact one is "payload.signature" in Base64.
std::optional<Json> openSignedConfig(const QByteArray& document, const QStringList& trustedKeys);
std::optional<Json> openCompactConfig(const QString& document, const QStringList& trustedKeys);

}  // namespace vesk
