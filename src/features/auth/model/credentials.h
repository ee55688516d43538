// What the user types to sign in, sign up or bind an address, and what each form asks of it before a request.
#pragma once

#include <QString>
#include <optional>

#include "base/json.h"

namespace vesk {

inline constexpr int kCodeLength = 6;  // Of mailed codes and pairing codes.

// Everything is trimmed, except for the passwords.
struct Credentials {
  QString email;
  QString password;
  QString confirmation;
  QString code;
  QString inviteCode;
};

bool isValidEmail(const QString& email);

// Each gives the text of the first thing that is wrong.
std::optional<QString> checkSignIn(const Credentials& input);
std::optional<QString> checkGateSignUp(const Credentials& input);
// Only an account that exists already can do without a password, however optional it is.
std::optional<QString> checkPanelSignUp(const Credentials& input, bool passwordOptional, bool hasAccount);
std::optional<QString> checkBinding(const Credentials& input, bool merge);

// Whether a reinstall would lose the account of this user record.
bool payAccountNeedsIdentity(const std::optional<Json>& user);

}  // namespace vesk
