// One row of the configuration editor's tree: its menu, its caret, its key and its value, 30 pixels high.
#pragma once

#include "features/profile/widget/json_editor_model.h"
#include "ui/view/view.h"

namespace vesk {

inline constexpr int kJsonRowHeight = 30;

View jsonTreeRow(const std::shared_ptr<JsonEditorModel>& model, const JsonRow& row);

// Wide enough for the deepest of `rows` with its longest fields, so the tree can scroll sideways to them
// without building every row.
int jsonTreeWidth(const QList<JsonRow>& rows);

}  // namespace vesk
