// The page that stands in for the whole client until the account has an e-mail address.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

// Its controls are named logInTab, signUpTab, quickSignIn, emailField, codeField, sendCode, passwordField,
// confirmationField, inviteField, submit, pairingLink and recoveryLink.
View authGatePage(const PageContext& context);

}  // namespace vesk
