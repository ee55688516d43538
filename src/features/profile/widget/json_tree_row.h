// One row of the configuration editor's tree: its menu, its caret, its key and its value, 30 pixels high.
#pragma once

#include "features/profile/widget/json_editor_model.h"
#include "ui/view/view.h"

namespace vesk {

inline constexpr int kJsonRowHeight = 30;

View jsonTreeRow(const std::shared_ptr<JsonEditorModel>& model, const JsonRow& row);

}  // namespace vesk
