// The dialog that shows the invitation poster in one of six themes, and saves or shares it as a PNG.
#pragma once

#include "base/container.h"
#include "base/task.h"

namespace vesk {

// Ends when the dialog closes.
Task<void> showInvitePosterDialog(Container& container, QString code, QString domain, QString fallbackDomain);

// The id of the theme that the dialog opens on: the stored one, else the colour scheme's.
QString initialPosterTheme(const std::optional<QString>& stored, bool dark);

}  // namespace vesk
