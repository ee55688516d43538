// The system's list of programs to start when the user logs on, and its task scheduler.
#pragma once

#include <QDir>

#include "base/container.h"
#include "base/task.h"

namespace vesk {

struct LoginEntry {
  QString appName;
  QString command;
  QDir dataFolder;  // Where a system without such a list keeps the choice.
};

class LaunchAtLogin : public Owner {
public:
  virtual ~LaunchAtLogin() = default;

  virtual bool isEnabled(const LoginEntry& entry) const = 0;
  virtual void setEnabled(const LoginEntry& entry, bool enabled) = 0;  // Throws when the system refuses.

  // Runs "schtasks.exe" to its end, whatever comes of it.
  virtual Task<void> runTaskScheduler(QStringList arguments) = 0;
};

extern const Provider<LaunchAtLogin> launchAtLoginProvider;

}  // namespace vesk
