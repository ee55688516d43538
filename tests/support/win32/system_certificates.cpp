#include "support/system_certificates.h"

#include <windows.h>

#include <wincrypt.h>

namespace vesk {

void readSystemCertificatesAlone() {
  if (const HCERTSTORE roots = CertOpenSystemStoreW(0, L"ROOT")) CertCloseStore(roots, 0);
}

}  // namespace vesk
