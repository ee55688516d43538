// Sizes, speeds and dates as the user reads them.
#pragma once

#include "base/date_time.h"

namespace vesk {

namespace ByteFormatter {

QString size(qint64 bytes);            // "1.5KiB"
QString speed(qint64 bytesPerSecond);  // "1MiB/s"

}  // namespace ByteFormatter

namespace DateTimeFormatter {

QString format(const DateTime& time);  // "Mar 1, 2026 14:05", in the current language.

}  // namespace DateTimeFormatter
}  // namespace vesk
