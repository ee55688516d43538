// The signed documents through which the client learns new origins. Besides the bytes as they come, the
// program signs them itself, so that the fuzzer reaches what is parsed only after the signature holds.
#include <sodium.h>

#include "base/base64.h"
#include "core/network/signed_config.h"
#include "fuzz_input.h"

using namespace vesk;

namespace {

struct Signer {
  Signer() {
    if (sodium_init() < 0) std::abort();
    unsigned char seed[crypto_sign_SEEDBYTES] = {7};
    crypto_sign_seed_keypair(publicKey, secretKey, seed);
  }

  QString sign(const QByteArray& message) const {
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.constData()), message.size(),
                         secretKey);
    return QString::fromLatin1(signature.toBase64());
  }

  QStringList keys() const {
    return {QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(publicKey), sizeof publicKey).toBase64())};
  }

  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
  unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Signer signer;
  const QByteArray bytes = fuzzBytes(data, size);

  openSignedConfig(bytes, signer.keys());
  openCompactConfig(QString::fromUtf8(bytes), signer.keys());

  const Json full = {{"payload", bytes.toStdString()}, {"sig", signer.sign(bytes)}};
  openSignedConfig(encodeJson(full), signer.keys());
  openCompactConfig(QString::fromLatin1(bytes.toBase64() + '.') + signer.sign(bytes), signer.keys());
  return 0;
}
