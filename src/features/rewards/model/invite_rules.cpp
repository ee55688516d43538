/*
 * Turns the service's loosely typed invitation data into figures, links and texts ready to show.
 * The functions keep no state between calls. Known texts come from the caller's table first, with
 * the Chinese one behind it where a key is missing. Share copy gets its link from bareInviteLink,
 * and cooldown refusals get their date from formatCooldownDate, so a change to either reaches
 * those texts too.
 */
#include "features/rewards/model/invite_rules.h"

#include <QRegularExpression>

#include "base/date_time.h"
#include "core/localization/auth_i18n.h"
#include "features/checkout/model/money.h"

namespace vesk {
namespace {

QString zhText(const QString& key) {
  return AuthI18n::forLang("zh").value(key);
}

double realOf(const Json& object, std::string_view key, double fallback) {
  return looseField<double>(object, key).value_or(fallback);
}

qint64 countOf(const Json& object, std::string_view key, qint64 fallback) {
  return jsonWholeNumber(field(object, key)).value_or(fallback);
}

}  // namespace

// Trimming comes first because both patterns are anchored to the ends of the text, where a stray
// blank would hide the scheme or the slashes. A domain that is a bare scheme ends up empty and so
// takes the fallback, which is used as given.
QString bareInviteLink(const QString& domain, const QString& code, const QString& fallbackDomain) {
  static const QRegularExpression scheme("^https?://", QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression trailingSlashes("/+$");
  QString host = domain.trimmed().remove(scheme).remove(trailingSlashes);
  if (host.isEmpty()) host = fallbackDomain;
  const QString trimmed = code.trimmed();
  return trimmed.isEmpty() ? host : host + "/" + trimmed;
}

QString buildInviteShareCopy(const QString& code, const QString& domain, bool withLink, const TextMap& texts,
                             int scenario, const QString& fallbackDomain) {
  // The scenario is clamped and then counted from 1: 1 with a link gives invTpl2Link, 7 without
  // one gives invTpl3Safe.
  const QString key =
      QString("invTpl%1%2").arg(std::clamp(scenario, 0, 2) + 1).arg(withLink ? "Link" : "Safe");
  const QString shown = code.trimmed().isEmpty() ? "VESK" : code.trimmed();
  QString pattern = texts.value(key);
  // Presence decides, not content, so an empty template stays empty. The fallbacks ignore the
  // scenario.
  if (!texts.contains(key)) {
    pattern = withLink ? zhText("invTpl1Link") : texts.value("shareText", zhText("invTpl1Safe"));
  }
  return pattern.replace("{code}", shown)
      .replace("{link_bare}", bareInviteLink(domain, shown, fallbackDomain));
}

QString posterFileName(const QString& code, const QString& themeId) {
  static const QRegularExpression unsafe("[^0-9A-Za-z_-]");
  QString name = code.trimmed();
  name = name.isEmpty() ? "poster" : name.replace(unsafe, "_");
  return "vesk-invite-" + name + (themeId == "dawn" ? "" : "-" + themeId) + ".png";
}

QString formatCooldownDate(const QString& isoTime) {
  if (isoTime.isEmpty()) return {};
  const QDateTime time = QDateTime::fromString(isoTime, Qt::ISODateWithMs);
  // The day is the local one: 20:00 UTC is already the next day at UTC+8.
  return time.isValid() ? time.toLocalTime().toString("yyyy-MM-dd") : isoTime;
}

QString customCodeErrorText(const TextMap& texts, const Json& detail) {
  const auto text = [&](const QString& key) { return texts.value(key, zhText(key)); };
  if (detail.is_object()) {
    const QString name = toText(field(detail, "code"));
    if (name == "codeCooldown") {
      return text("codeCooldown")
          .replace("{date}", formatCooldownDate(toText(field(detail, "next_allowed_at"))));
    }
    // Other codes sent in an object are looked up in the caller's table alone and otherwise shown
    // raw.
    if (texts.contains(name)) return texts.value(name);
    return name.isEmpty() ? "操作失败" : name;
  }
  const QString said = toText(detail);
  if (said == "codeCooldown") return text("codeCooldown").replace("{date}", "");
  if (QStringList{"invite_need5", "invalidInviteCode", "codeNotAllowed", "codeTaken"}.contains(said)) {
    return text(said);
  }
  return said.isEmpty() ? text("dmOpFailed") : said;
}

QString yuanAmount(double amount) {
  return wholeOr(amount, 1);
}

bool InviteInfo::hasBalance() const {
  return sumAbove(balanceUsdt, 0);
}

bool InviteInfo::hasRevenue() const {
  return sumAbove(revenueCny, 0) || revenueBonusDays > 0;
}

double InviteInfo::revenueProgress() const {
  // Keeps the division below away from a step of zero. With a step of 100 and a gap of 40 the
  // result is 0.6.
  if (!sumAbove(revenueStepCny, 0)) return 0;
  return std::clamp((revenueStepCny - revenueNextGapCny) / revenueStepCny, 0.0, 1.0);
}

InviteInfo applyInviteInfo(InviteInfo info, const Json& object) {
  info.inviteCode = looseField<QString>(object, "invite_code").value_or(QString());
  // A blank or missing domain leaves the one that was passed in.
  if (const auto domain = looseField<QString>(object, "invite_domain");
      domain && !domain->trimmed().isEmpty()) {
    info.domain = domain->trimmed();
  }
  info.invitedCount = countOf(object, "invited_count", 0);
  // Needs invitedCount from the line above: without its own figure, the qualified count is taken
  // to equal the invited one.
  info.qualifiedCount = countOf(object, "qualified_count", info.invitedCount);
  info.paidCount = countOf(object, "paid_count", 0);
  info.balanceUsdt = realOf(object, "balance_usdt", 0);
  info.totalEarnedUsdt = realOf(object, "total_earned_usdt", 0);
  info.revenueCny = realOf(object, "revenue_cny", 0);
  info.revenueBonusDays = countOf(object, "revenue_bonus_days", 0);
  info.revenueNextGapCny = realOf(object, "revenue_next_gap_cny", 0);
  info.revenueStepCny = realOf(object, "revenue_step_cny", 100);
  info.revenueStepDays = countOf(object, "revenue_step_days", 15);
  if (const Json& recent = field(object, "recent_invites"); recent.is_array())
    info.recentInvites = objectsIn(recent);
  return info;
}

// Relies on kMilestones being in ascending order. A target that is exactly met counts as reached:
// 10 gives the tier of 20, and 20 gives none.
std::optional<Milestone> nextMilestone(qint64 qualified) {
  for (const Milestone& milestone : kMilestones) {
    if (milestone.target > qualified) return milestone;
  }
  return std::nullopt;
}

}  // namespace vesk
