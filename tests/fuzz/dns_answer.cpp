// A resolver's answer, whose TXT records hold the compact signed document.
#include "features/control_plane/data/dns_answer.h"
#include "core/network/signed_config.h"
#include "fuzz_input.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QStringList keys{"O2onvM62pC1io6jQKm8Nc2UyFXcd4kOmOsBIoYtZ2ik="};
  for (const QString& record : txtRecords(fuzzBytes(data, size))) openCompactConfig(record, keys);
  return 0;
}
