/*
 * Makes one Ed25519 key pair per object and signs payloads with it. Both envelope forms get their
 * signature from signature(), over the bare payload bytes. The pair is not stored, so a verifier
 * needs publicKey() from the very object that signed.
 */
#include "sandbox/service/document_signer.h"

#include "base/json.h"

#include <sodium.h>

namespace vesk::sandbox {

DocumentSigner::DocumentSigner() {
  // A repeated sodium_init() returns 1, so several signers can exist and a negative result alone
  // means failure.
  if (sodium_init() < 0) throw std::runtime_error("Cannot initialise libsodium");
  crypto_sign_keypair(m_publicKey.data(), m_secretKey.data());
}

QByteArray DocumentSigner::publicKey() const {
  return QByteArrayView(m_publicKey).toByteArray().toBase64();
}

QByteArray DocumentSigner::signature(const QByteArray& payload) const {
  std::array<unsigned char, crypto_sign_BYTES> bytes;
  crypto_sign_detached(bytes.data(), nullptr, reinterpret_cast<const unsigned char*>(payload.constData()),
                       payload.size(), m_secretKey.data());
  return QByteArrayView(bytes).toByteArray().toBase64();
}

QByteArray DocumentSigner::fullForm(const QByteArray& payload) const {
  // The payload goes in as a string, not as nested JSON, so the signed bytes survive parsing.
  const Json document{{"payload", payload.toStdString()}, {"sig", signature(payload).toStdString()}};
  return encodeJson(document);
}

QByteArray DocumentSigner::compactForm(const QByteArray& payload) const {
  // Base64 has no dot, so the first one splits the two parts.
  return payload.toBase64() + '.' + signature(payload);
}

}  // namespace vesk::sandbox
