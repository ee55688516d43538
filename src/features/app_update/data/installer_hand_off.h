// Starts a verified installer silently, leaves the relaunch script behind, and ends the client.
#pragma once

#include <QMap>

#include "base/container.h"
#include "base/task.h"

namespace vesk {

enum class WindowsUpdateOutcome {
  installed,          // The installer runs, and the client is about to end.
  cancelled,          // The user refused the elevation.
  fallbackToBrowser,  // The download's address should be opened instead.
};

QString buildInnoSetupArgs(const QString& clientFolder);

// What a line of the script's status file means; none while it says nothing final.
std::optional<WindowsUpdateOutcome> outcomeOfStatus(const QString& status);

// Throws when the script cannot be written or started.
Task<WindowsUpdateOutcome> launchWindowsInstaller(Container& container, QString installerPath);

}  // namespace vesk
