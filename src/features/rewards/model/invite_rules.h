// What the invitation page decides: the links and share texts of a code, the figures of the invite
// information, the milestones, and what a refusal of a custom code says.
#pragma once

#include "base/json.h"
#include "core/localization/text_tables.h"

namespace vesk {

// The invite link without its scheme: the domain (or `fallbackDomain` when it is blank), "/" and the code.
QString bareInviteLink(const QString& domain, const QString& code, const QString& fallbackDomain);

// The share text of a scenario 0 to 2, with the bare link or with the code only. A blank code is "VESK".
QString buildInviteShareCopy(const QString& code, const QString& domain, bool withLink, const TextMap& texts,
                             int scenario, const QString& fallbackDomain);

// "vesk-invite-CODE[-THEME].png", with nothing of the code that a file name should not hold.
QString posterFileName(const QString& code, const QString& themeId);

QString formatCooldownDate(const QString& isoTime);  // yyyy-MM-dd in local time; unparsable as it came.
QString customCodeErrorText(const TextMap& texts, const Json& detail);

// Whole amounts without decimals, others with one, as they are shown: 59.99999999999999 is "60".
QString yuanAmount(double amount);

struct InviteInfo {
  QString inviteCode;
  QString domain;
  qint64 invitedCount = 0;
  qint64 qualifiedCount = 0;
  qint64 paidCount = 0;
  double balanceUsdt = 0;
  double totalEarnedUsdt = 0;
  double revenueCny = 0;
  qint64 revenueBonusDays = 0;
  double revenueNextGapCny = 0;
  double revenueStepCny = 100;
  qint64 revenueStepDays = 15;
  QList<Json> recentInvites;

  // A sum counts once it is above nothing; what binary fractions leave over is nothing.
  bool hasBalance() const;
  bool hasRevenue() const;  // Or bonus days earned from it.
  double revenueProgress() const;
  bool operator==(const InviteInfo&) const = default;
};

// Members that are absent keep or take their defaults as the service means them.
InviteInfo applyInviteInfo(InviteInfo info, const Json& object);

struct Milestone {
  int target = 0;
  int days = 0;
  QString labelKey;
};
inline const QList<Milestone> kMilestones{
    {5, 7, "invTier5Label"}, {10, 30, "invTier10Label"}, {20, 90, "invTier20Label"}};

// The first milestone not reached yet; none once all are.
std::optional<Milestone> nextMilestone(qint64 qualified);

}  // namespace vesk
