/*
 * Checks form input before a request and answers with the text of the first fault, or with nothing
 * when the input may be sent. The order of the tests decides which text the user sees, so
 * emptiness comes before form and length. The last function judges a user record instead of input.
 */
#include "features/auth/model/credentials.h"

#include <QRegularExpression>

#include "core/localization/auth_i18n.h"

namespace vesk {
namespace {

// The size counts UTF-16 units, so one emoji can count as two.
bool isTooShort(const QString& password) {
  return password.size() < 6;
}

}  // namespace

bool isValidEmail(const QString& email) {
  static const QRegularExpression pattern(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)",
                                          QRegularExpression::UseUnicodePropertiesOption);
  return pattern.match(email).hasMatch();
}

// The password's length is not checked, so a short one still goes to the service.
std::optional<QString> checkSignIn(const Credentials& input) {
  if (input.email.isEmpty() || input.password.isEmpty()) return serviceText("fillFields");
  if (!isValidEmail(input.email)) return serviceText("invalidEmail");
  return std::nullopt;
}

std::optional<QString> checkGateSignUp(const Credentials& input) {
  if (auto fault = checkSignIn(input)) return fault;
  if (isTooShort(input.password)) return serviceText("passMin6");
  if (input.confirmation != input.password) return serviceText("passwordMismatch");
  if (input.code.isEmpty()) return serviceTextOr("enterCode", "请输入邮箱验证码");
  return std::nullopt;
}

std::optional<QString> checkPanelSignUp(const Credentials& input, bool passwordOptional, bool hasAccount) {
  const bool missing = input.password.isEmpty();
  if (input.email.isEmpty() || (missing && !passwordOptional)) return serviceText("fillFields");
  if (!isValidEmail(input.email)) return serviceText("invalidEmail");
  if (!missing && isTooShort(input.password)) return serviceText("passMin6");
  if (input.code.isEmpty()) return serviceText("enterCode");
  // An optional password may be empty only when there is an account to bind. A new registration
  // needs one.
  if (missing && !hasAccount) return serviceText("passMin6");
  return std::nullopt;
}

std::optional<QString> checkBinding(const Credentials& input, bool merge) {
  if (!isValidEmail(input.email)) return serviceText("invalidEmail");
  if (!merge && input.code.isEmpty()) return serviceText("enterCode");
  // When merging, an empty password has size 0 and fails as too short. Otherwise an empty one is
  // let through.
  if ((merge || !input.password.isEmpty()) && isTooShort(input.password)) return serviceText("passMin6");
  return std::nullopt;
}

bool payAccountNeedsIdentity(const std::optional<Json>& user) {
  // Without a record the answer is false. In a record, a missing has_recovery_code counts as
  // having none.
  return user && looseField<QString>(*user, "email").value_or(QString()).trimmed().isEmpty() &&
         looseField<bool>(*user, "has_recovery_code") != true;
}

}  // namespace vesk
