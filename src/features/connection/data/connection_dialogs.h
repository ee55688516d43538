// What the connection asks of the user. The shell draws it; until there is one, every dialog counts as
// dismissed.
#pragma once

#include "base/container.h"
#include "base/observable.h"
#include "core/model/failure.h"

namespace vesk {

class ConnectionDialogs {
public:
  virtual ~ConnectionDialogs() = default;

  // Each ends when its dialog has closed.
  virtual Task<void> showConnectionError(QString /*title*/, QString /*message*/) { return readyTask(); }
  virtual Task<void> showCustomAlertFromErr(PresentedError) { return readyTask(); }
  virtual Task<bool> showWarpLicense() { return readyTask(false); }
  // The texts are observed, so that they follow the language while the dialog is open.
  virtual Task<bool> showConfirmation(Observable<QString> /*title*/, Observable<QString> /*message*/,
                                      Observable<QString> /*positiveText*/) {
    return readyTask(false);
  }
};

inline constexpr Provider<ConnectionDialogs> connectionDialogsProvider{"connectionDialogsProvider"};

}  // namespace vesk
