// A subscription's response: header lines, an empty line, then the content, whose first comment lines may
// describe it too.
#include "features/profile/model/profile_parser.h"
#include "fuzz_input.h"

using namespace vesk;

namespace {

// Names are lowered, and a repeated name keeps its last value. Only the first colon separates, so
// "A: b:c" gives "b:c" under "a".
ProfileHeaders headersOf(const QString& block) {
  ProfileHeaders headers;
  for (const QString& line : block.split('\n')) {
    if (line.contains(':')) headers[line.section(':', 0, 0).toLower()] = Json(line.section(':', 1).trimmed());
  }
  return headers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString response = fuzzText(data, size);
  // Without an empty line the split is -1, and left(-1) returns the whole text, so the response
  // then serves as both headers and content.
  const qsizetype split = response.indexOf("\n\n");
  const QString content = split < 0 ? response : response.mid(split + 2);

  ProfileEntity profile{.url = "https://sub.example.com/s/1"};
  profile.populatedHeaders = ProfileParser::populateHeaders(content, headersOf(response.left(split)));
  try {
    ProfileParser::parse(profile, content, "example.com");
  } catch (const FormatError&) {
  }
  // A separate try, so that this parser also runs on content that the first one rejects.
  try {
    ProfileParser::parseSubscriptionInfo(content);
  } catch (const FormatError&) {
  }
  return 0;
}
