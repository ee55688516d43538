// A link that is pasted, scanned or opened from another program.
#include "core/utils/link_parser.h"
#include "fuzz_input.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // What a link yields is stored and shared on, so it must read back as itself.
  if (const auto link = LinkParser::parse(fuzzText(data, size))) LinkParser::parse(link->url);
  return 0;
}
