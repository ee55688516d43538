// What the profile editor shows of a configuration: only the outbounds a user can meaningfully change, and
// the endpoints.
#pragma once

#include <QString>

namespace vesk {

// {"outbounds": [...],"endpoints":[...] }. Throws a FormatError for a text that does not reduce.
QString reduceProfileContent(const QString& content);

}  // namespace vesk
