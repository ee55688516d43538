// The editor of a profile's configuration: a tree of rows edited in place, or the whole value as text. It
// reports the edited value 500 ms after the last edit; flush() reports a pending edit at once.
#pragma once

#include "base/container.h"
#include "features/profile/model/json_tree.h"
#include "ui/view/view.h"

namespace vesk {

struct JsonEditor {
  View view;
  std::function<void()> flush;
};

JsonEditor jsonEditor(Container& container, OpenedJson value, std::function<void(const Json&)> onChanged);

}  // namespace vesk
