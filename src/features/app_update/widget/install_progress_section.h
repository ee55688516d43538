// The status line, percentage and bar of an installation, shown while it runs.
#pragma once

#include "features/app_update/model/install_progress.h"
#include "ui/view/view.h"

namespace vesk {

// `downloading` is the status while bytes arrive. The parts are named after `dialogName`.
View installProgressSection(const InstallProgress& progress, const Text& downloading,
                            const QString& dialogName);

}  // namespace vesk
