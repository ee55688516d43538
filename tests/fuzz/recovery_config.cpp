// The recovery configuration, as the deployment's seed and as the payload of a signed document.
#include "core/recovery/control_recovery_config.h"
#include "fuzz_input.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  ControlRecoveryConfig::tryParseSeed(QString::fromUtf8(bytes));
  if (const auto json = tryParseJson(bytes)) {
    for (const int version : {1, 2}) {
      try {
        // What is accepted is stored, and must be read back as it was.
        const auto config = ControlRecoveryConfig::parse(*json, version);
        if (ControlRecoveryConfig::parse(config.toJson(), version) != config) std::abort();
      } catch (const FormatError&) {
      }
    }
  }
  return 0;
}
