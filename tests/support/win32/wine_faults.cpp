#include "support/wine_faults.h"

#include <windows.h>

#include <wincrypt.h>

#include <thread>

namespace vesk {

void readSystemCertificatesAlone() {
  if (const HCERTSTORE roots = CertOpenSystemStoreW(0, L"ROOT")) CertCloseStore(roots, 0);
}

void letEndedThreadsLeave() {
  std::thread([] {}).join();
}

}  // namespace vesk
