// The release feed on the download host, and the service's own version answer.
#include "features/app_update/model/update_offer.h"
#include "fuzz_input.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  UpdateOffer::fromAppcast(bytes, "1.6.0");
  if (const auto answer = tryParseJson(bytes)) UpdateOffer::fromVersionAnswer(*answer);
  return 0;
}
