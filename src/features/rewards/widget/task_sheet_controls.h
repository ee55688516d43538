// The controls from which a task sheet is put together. The sheet owns every state and passes it in.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "ui/kit.h"

namespace vesk {

// The invite code and link with their copy buttons; side by side from 460 pixels, else stacked.
View inviteCodeAndLinkBar(Container& container, const QString& code, const QString& link);

// Tabs over the reply templates, the chosen one's text and its copy button.
View replyTemplates(Container& container, const QList<Json>& templates, State<int> index,
                    Observable<bool> linkMode);

View platformTileGrid(const QStringList& platforms, State<QString> selected);
View platformBrandIcon(const QString& code);

View materialRow(Container& container, const Json& material, int index);

// A chosen screenshot shows its file name; otherwise the label.
View shotPicker(Observable<QString> file, Action onTap, const QString& label);

View submissionRow(const Json& submission);

}  // namespace vesk
