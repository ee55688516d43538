// A certificate authority that lives in memory only, and the server certificates it issues.
#pragma once

#include <QStringList>
#include <memory>

struct evp_pkey_st;
struct x509_st;

namespace vesk::sandbox {

struct Credentials {
  std::shared_ptr<evp_pkey_st> key;
  std::shared_ptr<x509_st> certificate;
};

class CertificateAuthority {
public:
  CertificateAuthority();

  QByteArray pem() const;
  Credentials issue(const QString& ipAddress) const;

private:
  Credentials m_root;
};

}  // namespace vesk::sandbox
