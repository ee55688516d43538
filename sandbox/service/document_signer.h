// Signs configuration documents with an Ed25519 key that is made on the spot.
#pragma once

#include <QByteArray>
#include <array>

namespace vesk::sandbox {

class DocumentSigner {
public:
  DocumentSigner();

  // Both in Base64.
  QByteArray publicKey() const;
  QByteArray signature(const QByteArray& payload) const;

  // {"payload": ..., "sig": ...}, as the API and the mirrors serve it.
  QByteArray fullForm(const QByteArray& payload) const;
  // "payload.signature", as a TXT record holds it.
  QByteArray compactForm(const QByteArray& payload) const;

private:
  std::array<unsigned char, 32> m_publicKey;
  std::array<unsigned char, 64> m_secretKey;
};

}  // namespace vesk::sandbox
