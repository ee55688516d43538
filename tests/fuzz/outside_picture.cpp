// A picture from the chat or the service, in whatever format its first bytes claim.
#include "ui/picture/outside_picture.h"
#include "fuzz_input.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  decodedPicture(fuzzBytes(data, size));
  return 0;
}
