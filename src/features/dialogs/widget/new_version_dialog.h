// Offers a newer version, and shows how its installation gets on.
#pragma once

#include "features/app_update/model/install_progress.h"
#include "ui/overlay/overlays.h"

namespace vesk {

struct NewVersionOffer {
  QString currentVersion;
  QString version;
  QString url;
};

View newVersionDialog(Container& container, const NewVersionOffer& offer, const InstallProgress& progress,
                      const Close<>& close);

}  // namespace vesk
