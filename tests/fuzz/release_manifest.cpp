// The signed text file beside an installer.
#include "features/app_update/model/release_manifest.h"
#include "fuzz_input.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QStringList keys{"O2onvM62pC1io6jQKm8Nc2UyFXcd4kOmOsBIoYtZ2ik="};
  // Only text that parses reaches the signature check. Its verdict is ignored, since the run looks
  // for crashes, not for valid manifests.
  if (const auto manifest = ReleaseArtifactManifest::tryParse(fuzzText(data, size)))
    manifest->verifyManifestSignature(keys);
  return 0;
}
