/*
 * Makes certificates in memory with OpenSSL: one self-signed root when the authority is
 * constructed, then server certificates signed by that root. Both go through certify, which
 * creates a fresh key, fills in the names, dates and extensions, and signs last. The root's PEM
 * text is what a client needs in order to accept the issued certificates. A new authority has a
 * new root, so certificates from an earlier one do not verify against it.
 */
#include "sandbox/service/server/certificates.h"

#include <openssl/ecdsa.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <QRandomGenerator>
#include <stdexcept>

namespace vesk::sandbox {
namespace {

constexpr long kDaySeconds = 24 * 60 * 60;

using Extensions = QList<std::pair<int, QByteArray>>;

// OpenSSL reports failure by a null pointer or a zero; this turns the checked ones into an
// exception, so no half-made certificate is returned.
void check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot make a certificate");
}

// The values are written in the text syntax of OpenSSL's configuration, where a leading
// "critical," marks the extension as critical. X509_add_ext stores a copy, so the extension made
// here is freed on each turn.
void addExtensions(X509* certificate, X509* issuer, const Extensions& extensions) {
  X509V3_CTX context{};
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  for (const auto& [id, value] : extensions) {
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, &context, id, value.constData()), X509_EXTENSION_free);
    check(extension && X509_add_ext(certificate, extension.get(), -1));
  }
}

// Whether both halves of the signature take all 32 bytes. Wine's certificate check refuses one whose half
// starts with a zero byte, which one signature in about 128 has, so the tests under Wine failed at random.
bool hasFullLengthSignature(const X509* certificate) {
  const ASN1_BIT_STRING* signature = nullptr;
  X509_get0_signature(&signature, nullptr, certificate);
  // A separate pointer is needed because d2i_ECDSA_SIG moves it past what it has read. The
  // signature still belongs to the certificate and is not freed here.
  const unsigned char* bytes = ASN1_STRING_get0_data(signature);
  const std::unique_ptr<ECDSA_SIG, decltype(&ECDSA_SIG_free)> parsed(
      d2i_ECDSA_SIG(nullptr, &bytes, ASN1_STRING_length(signature)), ECDSA_SIG_free);
  check(bool(parsed));
  const BIGNUM* r = nullptr;
  const BIGNUM* s = nullptr;
  ECDSA_SIG_get0(parsed.get(), &r, &s);
  // BN_num_bytes ignores leading zeros, so a half that starts with a zero byte counts as 31 or
  // less.
  return BN_num_bytes(r) == 32 && BN_num_bytes(s) == 32;
}

// Self-signed when there is no issuer.
Credentials certify(const QByteArray& name, const Extensions& extensions, const Credentials* issuer) {
  const Credentials made{{EVP_EC_gen("P-256"), EVP_PKEY_free}, {X509_new(), X509_free}};
  check(made.key && made.certificate);
  // For a root, the signer is the certificate being made, so its own key signs it and its own name
  // becomes the issuer.
  const Credentials& signer = issuer ? *issuer : made;

  X509* certificate = made.certificate.get();
  X509_set_version(certificate, X509_VERSION_3);
  // Dropping one bit keeps the number below 2 to the power of 63, so it fits eight bytes as a
  // positive integer; with the top bit set, the encoding would need a ninth.
  ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64() >> 1);
  // Starting a day in the past lets a client whose clock runs somewhat behind accept the
  // certificate.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 30 * kDaySeconds);
  X509_set_pubkey(certificate, made.key.get());
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name.constData()), -1, -1, 0);
  // Has to follow the subject entry: a root reads its issuer name from the subject set just above.
  X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get()));
  addExtensions(certificate, signer.certificate.get(), extensions);
  // The signature covers all the fields, so nothing may change after this. Each ECDSA signature
  // uses a new random number, so signing the same content again gives different halves, and the
  // loop rarely needs a second turn.
  do {
    check(X509_sign(certificate, signer.key.get(), EVP_sha256()) > 0);
  } while (!hasFullLengthSignature(certificate));
  return made;
}

}  // namespace

// The name is unique because certificate stores look an issuer up by it.
CertificateAuthority::CertificateAuthority()
    : m_root(certify("Vesk sandbox CA " + QByteArray::number(QRandomGenerator::system()->generate(), 16),
                     {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign"}},
                     nullptr)) {}

QByteArray CertificateAuthority::pem() const {
  const std::unique_ptr<BIO, decltype(&BIO_free)> buffer(BIO_new(BIO_s_mem()), BIO_free);
  check(buffer && PEM_write_bio_X509(buffer.get(), m_root.certificate.get()));
  char* data = nullptr;
  const long size = BIO_get_mem_data(buffer.get(), &data);
  // Copies the bytes, since the data belongs to the buffer that is freed on return.
  return {data, size};
}

Credentials CertificateAuthority::issue(const QString& ipAddress) const {
  const QByteArray address = ipAddress.toLatin1();
  return certify(address, {{NID_subject_alt_name, "IP:" + address}, {NID_ext_key_usage, "serverAuth"}},
                 &m_root);
}

}  // namespace vesk::sandbox
