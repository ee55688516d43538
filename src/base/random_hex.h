// Random identifiers and secrets, from the system's cryptographic generator.
#pragma once

#include <QString>

namespace vesk {

// `bytes` random bytes in lower case, two digits for each.
QString randomHex(qsizetype bytes);

}  // namespace vesk
