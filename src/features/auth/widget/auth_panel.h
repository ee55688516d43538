// Signing in from inside the client: a card for pages and sheets, and the sheet for an expired session.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

struct AuthPanelOptions {
  Action onDone;                  // After every success, pairing and recovery included.
  QString initialEmail;           // Without one the panel starts at signing up.
  bool passwordOptional = false;  // When binding an address to the current account.
};

// Its fields and buttons have the names of the gate's.
View authPanel(Container& container, AuthPanelOptions options);

// Whether the user signed in again.
Task<bool> showReloginSheet(Container& container, QString email);

}  // namespace vesk
