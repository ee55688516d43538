// The configuration editor: the profile's content as it is reduced, shown as rows and as text, searched, and
// the value that a field commits.
#include "features/profile/model/json_edits.h"
#include "features/profile/model/json_tree.h"
#include "features/profile/model/profile_content.h"
#include "fuzz_input.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = fuzzText(data, size);
  scalarFromText(text);
  QString reduced;
  try {
    reduced = reduceProfileContent(text);
  } catch (const FormatError&) {
    return 0;
  }
  Json root = parseJson(reduced.toUtf8());
  for (const JsonRow& row : visibleRows(root, allContainers(root))) {
    nodeMenu(row.kind, keyPath(row.path));
    if (!nodeAt(root, row.path)) std::abort();  // Every row that shows leads somewhere.
    if (row.kind == JsonRow::Kind::scalar) scalarFromText(scalarText(row.value));
  }
  stringifyData(root);
  findMatchingKeys(root, "tag");
  return 0;
}
