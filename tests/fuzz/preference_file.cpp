// The preference file, which another version, another user or a damaged disk may have left.
#include <QTemporaryDir>

#include "base/files.h"
#include "core/preferences/preference_file.h"
#include "fuzz_input.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // In memory where there is such a folder: every write is synced, and the fuzzer writes thousands a second.
  static const QString memory = "/dev/shm";
  static const QTemporaryDir folder((QDir(memory).exists() ? memory : QDir::tempPath()) +
                                    "/vesk-fuzz-XXXXXX");
  static const QString path = folder.filePath("preferences.json");
  replaceFile(path, fuzzBytes(data, size));
  try {
    // What is read is written again as the client goes on, and must read back the same.
    const PreferenceFile file = PreferenceFile::read(path);
    PreferenceFile::write(path, file.values);
    if (PreferenceFile::read(path).values != file.values) std::abort();
  } catch (const FormatError&) {
  }
  return 0;
}
