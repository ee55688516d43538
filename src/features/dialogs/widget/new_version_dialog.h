// Offers a newer version, and shows how its installation gets on.
#pragma once

#include "ui/overlay/overlays.h"

namespace vesk {

enum class InstallOutcome { installed, cancelled, fallbackToBrowser };

struct InstallRequest {
  QString version;
  QString url;
  // From 0 to 1. Either may still be called when the dialog has gone.
  std::function<void(double)> onProgress;
  std::function<void(const QString&)> onStage;
};

struct NewVersionOffer {
  QString currentVersion;
  QString version;
  QString url;
  std::function<Task<InstallOutcome>(InstallRequest)> downloadAndInstall;
};

View newVersionDialog(Container& container, const NewVersionOffer& offer, const State<bool>& installing,
                      const Close<>& close);

}  // namespace vesk
