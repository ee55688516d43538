// The referral programme.
#include "sandbox/service/routes/routes.h"

#include <QRegularExpression>

namespace vesk::sandbox {
namespace {

// A custom code is unlocked by the number of invitees, whether or not they have paid.
constexpr qsizetype kInvitesForCustomCode = 5;
// These three turn payers into bonus days: each payer counts for 25, and each full 100 gives 7
// days.
constexpr int kRevenuePerPayer = 25;
constexpr int kRevenueStep = 100;
constexpr int kDaysPerStep = 7;

// An unknown code reaches acceptInvite() as a null inviter, and is refused there.
Response applyInvite(ServiceState& state, const Request& request) {
  acceptInvite(state.accounts.authenticate(request),
               state.accounts.withInviteCode(request.text("invite_code")));
  return okResponse();
}

Response applySource(ServiceState& state, const Request& request) {
  state.accounts.authenticate(request).source = request.text("source");
  return okResponse();
}

Response inviteInfo(ServiceState& state, const Request& request) {
  const Account& account = state.accounts.authenticate(request);
  Json recent = Json::array();
  for (const Invitee& invitee : account.invitees) {
    recent.push_back(
        {{"label", invitee.label}, {"joined_at", timeJson(invitee.joinedAt)}, {"paid", invitee.paid}});
  }
  // Invitees who have not paid count towards the invitations, but not towards the revenue.
  const auto payers = std::ranges::count(account.invitees, true, &Invitee::paid);
  // Nine payers make 225: two full steps, so 14 days, with 75 left to the next. The division must
  // come before the multiplication, or the part step would count and give 15. At exactly 100 the
  // gap is a whole new step, 100, not 0.
  const auto revenue = payers * kRevenuePerPayer;
  return jsonResponse({{"invite_code", account.inviteCode},
                       {"invite_domain", "go.vesk.example"},
                       {"invited_count", account.invitees.size()},
                       {"qualified_count", account.invitees.size()},
                       {"paid_count", payers},
                       {"bonus_days", account.bonusDays},
                       {"balance_usdt", account.balanceUsdt},
                       {"total_earned_usdt", static_cast<double>(payers) * 1.05},
                       {"revenue_cny", revenue},
                       {"revenue_bonus_days", revenue / kRevenueStep * kDaysPerStep},
                       {"revenue_next_gap_cny", kRevenueStep - revenue % kRevenueStep},
                       {"revenue_step_cny", kRevenueStep},
                       {"revenue_step_days", kDaysPerStep},
                       {"recent_invites", recent}});
}

Response inviteLinks(ServiceState& state, const Request& request) {
  const Account& account = state.accounts.authenticate(request);
  // Three invitees leave 2 to go, and seven leave 0 where the plain difference would be negative.
  // Zero is also what makes the account eligible.
  const qsizetype remaining = std::max<qsizetype>(kInvitesForCustomCode - account.invitees.size(), 0);
  Json links{{"custom_eligible", remaining == 0}, {"custom_invites_remaining", remaining}};
  // The key is absent, not empty, while no custom code is set.
  if (!account.customInviteCode.isEmpty()) links["custom"] = {{"code", account.customInviteCode}};
  return jsonResponse(links);
}

Response setCustomCode(ServiceState& state, const Request& request) {
  static const QRegularExpression form("^[A-Za-z0-9_-]{4,20}$");
  // A reference, since the new code is written into the stored account.
  Account& account = state.accounts.authenticate(request);
  const QString code = request.text("code");
  // The checks all come before the assignment, so a refused request keeps the earlier code. The
  // limit is the same constant that inviteLinks() reports, and the two must agree.
  if (account.invitees.size() < kInvitesForCustomCode) throw Refusal{403, "invite_need5"};
  if (!form.match(code).hasMatch()) throw Refusal{400, "invalidInviteCode"};
  if (code.contains("vesk", Qt::CaseInsensitive)) throw Refusal{400, "codeNotAllowed"};
  if (state.accounts.withInviteCode(code)) throw Refusal{409, "codeTaken"};
  account.customInviteCode = code;
  // Answers with the refreshed links, so the client sees its new code without a second request.
  return inviteLinks(state, request);
}

// The client's own wording is good enough.
Response inviteText(ServiceState&, const Request&) {
  return jsonResponse({{"texts", Json::object()}});
}

}  // namespace

// Ties an account to its inviter, once. A null inviter means that no account has the code; one's
// own code is caught by comparing addresses and gets the same 404.
void acceptInvite(Account& account, Account* inviter) {
  if (!inviter || inviter == &account) throw Refusal{404, "No such invitation code"};
  // A filled invitedBy is the mark of a used invitation. Both refusals come before the first
  // write, so neither account is left half changed.
  if (!account.invitedBy.isEmpty()) throw Refusal{409, "This account has already used an invitation"};
  // Stores the inviter's regular code, even if the custom one was typed in.
  account.invitedBy = inviter->inviteCode;
  const QString label = account.email.isEmpty() ? "Device user" : account.email.left(2) + "***";
  // Prepended, so inviteInfo() lists the newest first.
  inviter->invitees.prepend({label, QDateTime::currentDateTimeUtc()});
}

void addInviteRoutes(Router& router) {
  router.post("/api/auth/apply-invite", applyInvite);
  router.post("/api/auth/apply-source", applySource);
  router.get("/api/user/invite", inviteInfo);
  router.get("/api/user/invite-links", inviteLinks);
  router.post("/api/user/invite-links/custom", setCustomCode);
  router.add("PUT", "/api/user/invite-links/custom", setCustomCode);
  router.get("/api/user/config/invite-text", inviteText);
}

}  // namespace vesk::sandbox
