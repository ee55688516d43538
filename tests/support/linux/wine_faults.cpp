/*
 * Both steps are empty on Linux, where no fault of Wine's has to be worked around.
 */
#include "support/wine_faults.h"

namespace vesk {

void readSystemCertificatesAlone() {}

void letEndedThreadsLeave() {}

}  // namespace vesk
