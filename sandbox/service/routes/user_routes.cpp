// The signed-in account: its record, devices, password, extra traffic and end.
#include "sandbox/service/routes/routes.h"

namespace vesk::sandbox {
namespace {

// The pack's size and price serve both the record shown to the client and the purchase, so what is
// displayed is what is charged.
constexpr double kPackGb = 100;
constexpr double kPackUsdt = 1.4;
constexpr int kDeviceLimit = 5;

// Lets the client tell a missing value from a text: an empty string becomes null.
Json textOrNull(const QString& text) {
  return text.isEmpty() ? Json() : Json(text);
}

// The part of the record about traffic, which userInfo adds for paid accounts only. The pack entry
// and the automatic pack counts are fixed values; a purchase shows in extra_quota_gb and in the
// total, so a quota of 200 with one pack gives 300.
Json cycleOf(const Account& account) {
  const QDate today = QDate::currentDate();
  return {{"traffic_pack", {{"bought", false}, {"gb", kPackGb}}},
          {"monthly_quota_gb", account.quotaGb()},
          {"extra_quota_gb", account.extraGb},
          {"total_quota_gb", account.quotaGb() + account.extraGb},
          {"cycle_used_gb", account.usedGb},
          {"cycle_reset_at", timeJson(QDate(today.year(), today.month(), 1).addMonths(1).startOfDay())},
          {"auto_topup_enabled", account.autoTopup},
          {"auto_packs_max", 3},
          {"auto_packs_bought", 0},
          {"pack_gb", kPackGb},
          {"pack_price_cny", 10.0},
          {"pack_price_usdt", kPackUsdt}};
}

Response userInfo(ServiceState& state, const Request& request) {
  const Account& account = state.accounts.authenticate(request);
  // Absent values are sent as null, so these keys are present for every account.
  Json record{{"email", textOrNull(account.email)},
              {"tier", account.tier},
              {"expire_date", timeJson(account.expiresAt)},
              {"has_password", !account.password.isEmpty()},
              {"has_recovery_code", account.recoveryCodeConfirmed},
              {"device_id", textOrNull(account.devices.value(0).id)},
              {"invited_by", textOrNull(account.invitedBy)},
              {"invited_count", account.invitees.size()},
              {"bonus_days", account.bonusDays},
              {"balance_usdt", account.balanceUsdt},
              {"kestrin_uuid", account.subscriptionId},
              {"subscription_url", state.webOrigin + "/sub/" + account.subscriptionId}};
  // Merges the traffic fields into the same object. An unpaid account lacks them altogether.
  if (account.isPaid()) record.update(cycleOf(account));
  return jsonResponse(record);
}

// The fingerprint is the device id, the value that removeDevice expects in its path. The age is
// computed at the time of the request, so it grows from one call to the next.
Response devices(ServiceState& state, const Request& request) {
  Json list = Json::array();
  for (const Device& device : state.accounts.authenticate(request).devices) {
    list.push_back({{"device_name", device.name},
                    {"ip", device.ip},
                    {"seconds_ago", device.lastSeen.secsTo(QDateTime::currentDateTimeUtc())},
                    {"fingerprint", device.id}});
  }
  return jsonResponse({{"devices", list}, {"limit", kDeviceLimit}});
}

Response removeDevice(ServiceState& state, const Request& request) {
  const auto isMeant = [&](const Device& device) { return device.id == request.params["device"]; };
  // removeIf returns how many entries it removed, and zero means that this account has no such
  // device.
  if (!state.accounts.authenticate(request).devices.removeIf(isMeant)) throw Refusal{404, "No such device"};
  return okResponse();
}

Response clearDevices(ServiceState& state, const Request& request) {
  // Empties the list and keeps the old one in a single step, so that its size can still be
  // reported: three devices give devices_cleared 3.
  const QList<Device> cleared = std::exchange(state.accounts.authenticate(request).devices, {});
  return jsonResponse({{"ok", true}, {"devices_cleared", cleared.size()}});
}

// An account without a password passes with whatever is sent. That is how a user who only ever had
// a device can set a first password or delete the account.
void requirePassword(const Account& account, const QString& password) {
  if (!account.password.isEmpty() && password != account.password) throw Refusal{400, "Wrong password"};
}

Response changePassword(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  requirePassword(account, request.text("old_password"));
  // A password that is too short throws before the assignment, so the old one stays valid and no
  // token is revoked.
  account.password = checkedPassword(request.text("new_password"));
  // Must come before the new token is issued, or the device that asks would lose its token along
  // with the others.
  state.accounts.revokeTokens(account);
  return jsonResponse({{"access_token", state.accounts.issueToken(account)}});
}

// The word must match exactly, capitals included, and it is tested before the password. Removal
// comes last because the account reference must not be used after it.
Response deleteAccount(ServiceState& state, const Request& request) {
  const Account& account = state.accounts.authenticate(request);
  if (request.text("confirm") != "DELETE") throw Refusal{400, "Type DELETE to confirm"};
  requirePassword(account, request.text("password"));
  state.accounts.remove(account);
  return okResponse();
}

// All refusals come before the first change, so the balance and the quota change together or not
// at all. With 5.0 in the balance, one pack leaves 3.6 and adds 100 GB.
Response buyTrafficPack(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  if (request.json().at("packs") != 1) throw Refusal{422, "One pack at a time"};
  // Tested before the balance, so an unpaid account learns that it has no cycle even when it has
  // no money either. These two refusals carry a reason key in place of a message.
  if (!account.isPaid()) throw Refusal{400, {{"reason", "no_cycle"}}};
  if (account.balanceUsdt < kPackUsdt) throw Refusal{400, {{"reason", "insufficient_balance"}}};
  account.balanceUsdt -= kPackUsdt;
  account.extraGb += kPackGb;
  return jsonResponse(
      {{"ok", true}, {"extra_quota_gb", account.extraGb}, {"balance_usdt", account.balanceUsdt}});
}

// Only stores the choice, which userInfo then reports for a paid account; no pack is bought here.
Response setAutoTopup(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  account.autoTopup = requiredField<bool>(request.json(), "enabled");
  return jsonResponse({{"auto_topup_enabled", account.autoTopup}});
}

}  // namespace

void addUserRoutes(Router& router) {
  router.get("/api/user/me", userInfo);
  router.get("/api/user/devices", devices);
  router.add("DELETE", "/api/user/devices/{device}", removeDevice);
  router.post("/api/user/clear-devices", clearDevices);
  router.post("/api/user/change-password", changePassword);
  router.post("/api/user/delete-account", deleteAccount);
  router.post("/api/user/traffic-pack/buy", buyTrafficPack);
  router.post("/api/user/traffic-pack/auto", setAutoTopup);
}

}  // namespace vesk::sandbox
