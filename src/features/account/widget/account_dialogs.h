// The dialogs that change the account itself: signing out, deleting it and its password.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

Task<bool> confirmSignOut(Container& container);
// Ends at the sign-in gate after a deletion, also when the dialog was closed while it ran.
void showDeleteAccountDialog(Container& container);
void showChangePasswordSheet(Container& container, bool hasPassword);
// True after a sign-in or a binding.
Task<bool> showSwitchAccountSheet(Container& container, bool hasRecord, QString rememberedEmail);
// Runs `onApplied` once the service took a code.
View inlineApplyInvite(Container& container, Action onApplied);

}  // namespace vesk
