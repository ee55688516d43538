#include "support/win32/service_client.h"

#include <windows.h>
// After windows.h, which it needs.
#include <wincrypt.h>

#include <QSslCertificate>

#include "base/files.h"
#include "core/network/control_plane_http.h"

namespace vesk {
namespace {

QByteArray sandboxFile(const QString& name) {
  return readFile(qEnvironmentVariable("VESK_SANDBOX") + '/' + name);
}

// Wine's Schannel takes no authority from the application, only from the prefix's own store.
void trustInPrefix(const QString& pem) {
  const QByteArray der = QSslCertificate(pem.toLatin1()).toDer();
  HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root");
  const bool added =
      CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(der.data()),
                                       der.size(), CERT_STORE_ADD_USE_EXISTING, nullptr);
  CertCloseStore(store, 0);
  if (!added) throw StateError("Cannot add the sandbox's authority to the Root store");
}

}  // namespace

Deployment trustedSandboxDeployment() {
  Deployment deployment = Deployment::parse(sandboxFile("deployment.json"));
  trustInPrefix(deployment.extraCa);
  return deployment;
}

ServiceClient::ServiceClient() {
  deployment = trustedSandboxDeployment();
}

Json ServiceClient::control(const QString& path, const Json& body) {
  const EndpointOptions options{{{"Content-Type", "application/json"}}, encodeJson(body)};
  const QUrl url(sandboxFile("control") + path);
  return parseJson(
      await(get(controlPlaneHttpProvider).endpointRequest(body.is_null() ? "GET" : "POST", url, options))
          .body);
}

}  // namespace vesk
