// The ways in which a device gets a token.
#include "sandbox/service/routes/routes.h"

#include <QUuid>

namespace vesk::sandbox {
namespace {

// The device that asks moves to the account, so that it can renew the token later.
Response admit(ServiceState& state, Account& account, const Request& request) {
  // The device id is optional here: a request without one still gets its token, but no device
  // changes hands.
  const QString deviceId = request.textOr("device_id");
  if (!deviceId.isEmpty()) state.accounts.attachDevice(account, deviceId);
  Json answer{{"access_token", state.accounts.issueToken(account)}};
  // The key is left out, not sent empty, for an account that has no address yet.
  if (!account.email.isEmpty()) answer["email"] = account.email;
  return jsonResponse(answer);
}

// Checks the form before the lookup, so text without an @ gives 422 and a taken address 409. Both
// sendCode and the routes that use the code call this, so an address registered after its code was
// mailed is still refused.
QString unusedEmail(ServiceState& state, const Request& request) {
  const QString email = request.text("email");
  if (!email.contains('@')) throw Refusal{422, "This is not an e-mail address"};
  if (state.accounts.withEmail(email)) throw Refusal{409, "This address is already registered"};
  return email;
}

// A code works once and only for the address it was mailed to; a wrong attempt leaves it in place.
// The test for an empty code is needed because an address with no mailed code yields an empty
// string, which an empty code would equal.
void useMailedCode(ServiceState& state, const QString& email, const QString& code) {
  if (code.isEmpty() || state.mailedCodes.value(email) != code) throw Refusal{400, "Wrong verification code"};
  state.mailedCodes.remove(email);
}

// An unknown address, a wrong password and an account without a password all give the same answer.
// The empty password must be tested by itself, because bindEmail can leave an account with an
// address and no password, and an empty input would then match.
Account& withCredentials(ServiceState& state, const Request& request) {
  Account* account = state.accounts.withEmail(request.text("email"));
  if (!account || account->password.isEmpty() || account->password != request.text("password")) {
    throw Refusal{400, "Wrong e-mail address or password"};
  }
  return *account;
}

// A known device comes back to the account it belongs to, so repeating the call makes no second
// account. With no_create set, an unknown device is refused with 404 before anything is created.
Response registerDevice(ServiceState& state, const Request& request) {
  const QString deviceId = request.text("device_id");
  if (deviceId.isEmpty() || request.text("platform") != "windows") throw Refusal{422, "Invalid device"};
  Account* known = state.accounts.withDevice(deviceId);
  if (!known && request.json().value("no_create", false)) throw Refusal{404, "Unknown device"};
  // admit attaches the id to the new account too, and that is how the next call finds it.
  return admit(state, known ? *known : state.accounts.create(), request);
}

Response refreshToken(ServiceState& state, const Request& request) {
  return jsonResponse({{"access_token", state.accounts.issueToken(state.accounts.authenticate(request))}});
}

// Besides giving a token, admit moves the device here from the account it had before.
Response login(ServiceState& state, const Request& request) {
  return admit(state, withCredentials(state, request), request);
}

Response sendCode(ServiceState& state, const Request& request) {
  state.mailCode(unusedEmail(state, request));
  return okResponse();
}

// Everything that can be refused is tested before the account is created, so a refusal leaves no
// half-filled account behind.
Response registerAccount(ServiceState& state, const Request& request) {
  const QString email = unusedEmail(state, request);
  const QString password = checkedPassword(request.text("password"));
  const QString inviteCode = request.textOr("invite_code");
  Account* inviter = state.accounts.withInviteCode(inviteCode);
  if (!inviteCode.isEmpty() && !inviter) throw Refusal{404, "No such invitation code"};
  // This comes last among the checks because it uses the code up: after a short password or a
  // wrong invitation the user can try again with the same code.
  useMailedCode(state, email, request.text("code"));

  Account& account = state.accounts.create();
  account.email = email;
  account.password = password;
  if (inviter) acceptInvite(account, inviter);
  return admit(state, account, request);
}

// The source's remaining paid time, devices and orders go to the target, and the device that asks
// is then admitted there. The source is read in full before it is removed, since its reference
// must not be used afterwards.
Response mergeInto(ServiceState& state, Account& target, const Account& source, const Request& request) {
  // daysTo compares calendar dates, not hours: from the 10th at 23:00 to the 12th at 01:00 counts
  // as 2 days.
  if (source.isPaid()) target.grant(source.tier, QDateTime::currentDateTimeUtc().daysTo(source.expiresAt));
  target.devices += source.devices;
  target.orders = source.orders + target.orders;
  state.accounts.remove(source);
  return admit(state, target, request);
}

// Takes one of two ways: with no code and a registered address, the request is a login and the
// current account merges into that one; otherwise the address is new and is put on the current
// account. An account that already has an address can do neither.
Response bindEmail(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  if (!account.email.isEmpty()) throw Refusal{400, "This account already has an address"};
  const QString code = request.text("code");
  // A registered address sent together with a code does not merge; it goes on to unusedEmail and
  // gets 409.
  if (code.isEmpty() && state.accounts.withEmail(request.text("email"))) {
    return mergeInto(state, withCredentials(state, request), account, request);
  }

  const QString email = unusedEmail(state, request);
  const QString password = request.text("password");
  // The password is optional here. Only the Refusal matters, so the returned value is dropped.
  if (!password.isEmpty()) checkedPassword(password);
  // Whoever has paid may do without the code.
  if (!code.isEmpty() || !account.isPaid()) useMailedCode(state, email, code);
  account.email = email;
  account.password = password;
  return admit(state, account, request);
}

// The code stands for an account id, and the device that sends it joins that account without a
// password.
Response pair(ServiceState& state, const Request& request) {
  Account* account = state.accounts.withId(state.pairingCodes.take(request.text("code")));
  if (!account) throw Refusal{400, "The pairing code is wrong or has expired"};
  return admit(state, *account, request);
}

Response issueRecoveryCode(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  // Position 10 skips the brace, the first eight digits and a hyphen, and 19 characters make four
  // groups of four: {01234567-89ab-4cde-8f01-23456789abcd} gives 89AB-4CDE-8F01-2345.
  account.recoveryCode = QUuid::createUuid().toString().mid(10, 19).toUpper();
  // A new code overwrites the old one and cannot be claimed until the client has sent it back to
  // confirmRecoveryCode.
  account.recoveryCodeConfirmed = false;
  return jsonResponse({{"code", account.recoveryCode}});
}

Response confirmRecoveryCode(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  const QString code = request.text("code");
  // An account that never asked for a code holds an empty one, so an empty input has to be refused
  // separately.
  if (code.isEmpty() || code != account.recoveryCode) throw Refusal{400, "Wrong recovery code"};
  account.recoveryCodeConfirmed = true;
  return okResponse();
}

// Needs no token, since the code alone picks the account. The code is not cleared, so it can bring
// in further devices until another one is issued.
Response claimRecoveryCode(ServiceState& state, const Request& request) {
  const QString code = request.text("code");
  Account* account = state.accounts.find(
      [&](const Account& each) { return each.recoveryCodeConfirmed && each.recoveryCode == code; });
  if (!account) throw Refusal{400, "Wrong recovery code"};
  return admit(state, *account, request);
}

}  // namespace

// Returns its argument so that a caller can check and assign in one expression; when it throws,
// the assignment does not happen. Five characters are refused and six pass.
QString checkedPassword(const QString& password) {
  if (password.size() < 6) throw Refusal{400, "The password needs at least 6 characters"};
  return password;
}

void addSessionRoutes(Router& router) {
  router.post("/api/auth/device-register", registerDevice);
  router.post("/api/auth/refresh-token", refreshToken);
  router.post("/api/auth/login", login);
  router.post("/api/auth/send-code", sendCode);
  router.post("/api/auth/register", registerAccount);
  router.post("/api/auth/bind-email", bindEmail);
  router.post("/api/auth/pair", pair);
  router.post("/api/auth/recovery-code", issueRecoveryCode);
  router.post("/api/auth/recovery-code/confirm", confirmRecoveryCode);
  router.post("/api/auth/recovery-code/claim", claimRecoveryCode);
}

}  // namespace vesk::sandbox
