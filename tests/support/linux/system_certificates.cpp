#include "support/system_certificates.h"

namespace vesk {

// Nothing to do: the fault is Wine's.
void readSystemCertificatesAlone() {}

}  // namespace vesk
