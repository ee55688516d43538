#include "platform/process_usage.h"

#include <unistd.h>

#include "base/files.h"
#include "base/result.h"

namespace vesk {

ProcessUsage ProcessUsage::now() {
  // The program's name may hold blanks, so the fields are counted from the bracket that ends it.
  const QByteArray stat = attempt([] { return readFile("/proc/self/stat"); }).value_or(QByteArray());
  const QByteArrayList fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 22) return {};
  const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
  return {Duration(1s) * ticks / sysconf(_SC_CLK_TCK), fields[21].toLongLong() * sysconf(_SC_PAGESIZE)};
}

}  // namespace vesk
