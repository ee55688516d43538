// The document of free subscriptions that the add-profile sheet offers.
#include "features/profile/model/free_profiles.h"
#include "fuzz_input.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    for (const FreeProfile& profile : parseFreeProfiles(fuzzBytes(data, size))) profile.userOverride(true);
  } catch (const FormatError&) {
  }
  return 0;
}
