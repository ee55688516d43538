/*
 * Decides from stored counts and dates when a device account sees the binding dialog or the home
 * banner. Both need earlier successful connections, two for the dialog and one for the banner.
 * Showing the dialog or snoozing the banner moves its next date forward, and the showings and
 * snoozes are reported as client events. Old flags are converted before either decision.
 */
#include "features/auth/notifier/bind_reminders.h"

#include "core/notification/nag_gate.h"
#include "core/preferences/preference_store.h"
#include "features/account/data/user_info.h"
#include "features/control_plane/data/client_events.h"

namespace vesk {
namespace {

using std::chrono::days;

// The values are stored under these names, so renaming one makes its count or date start again
// from 0.
constexpr char kNagCountKey[] = "bind_nag_count";
constexpr char kNagNextAtKey[] = "bind_nag_next_at";
constexpr char kConnectCountKey[] = "bind_nag_connect_count";
constexpr char kBannerUntilKey[] = "bind_home_banner_until";

constexpr int kMaxNags = 3;
constexpr days kNagInterval{7};
constexpr days kPaidSnooze{3};
constexpr days kFreeSnooze{14};

}  // namespace

BindReminders::BindReminders(Container& container)
    : m_container(container),
      m_store(container.get(sharedPreferencesProvider)),
      m_clock(container.get(clockProvider)) {}

void BindReminders::noteSuccessfulConnect() {
  m_store.setInt(kConnectCountKey, number(kConnectCountKey) + 1);
}

bool BindReminders::bindNagIsDue() {
  migrateLegacyFlags();
  // With no date stored, the dialog can be due as soon as the second connection is counted.
  return isDeviceAccount() && number(kNagCountKey) < kMaxNags && hasCome(kNagNextAtKey) &&
         number(kConnectCountKey) >= 2;
}

std::optional<BindReminders::Nag> BindReminders::claimNag() {
  // The shared gate is asked only when the dialog is due, so a reminder that is not due does not
  // take another's turn.
  if (!bindNagIsDue() || !m_container.get(nagGateProvider).claim("bind_email")) return std::nullopt;
  const Nag nag{number(kNagCountKey) + 1, isPaid()};
  // The count and date are stored before the caller shows anything. The third showing stores 3,
  // and since 3 < 3 is false, bindNagIsDue then stays false.
  m_store.setInt(kNagCountKey, nag.number);
  postpone(kNagNextAtKey, kNagInterval);
  const Json detail{
      {"conn", number(kConnectCountKey)}, {"where", "nag"}, {"n", nag.number}, {"paid", nag.paid}};
  m_container.get(clientEventsProvider).reportClientEvent({"bind_nag_shown", detail});
  return nag;
}

std::optional<BindBannerKind> BindReminders::bindHomeBannerKind() {
  migrateLegacyFlags();
  if (!isDeviceAccount() || number(kConnectCountKey) < 1 || !hasCome(kBannerUntilKey)) return std::nullopt;
  return isPaid() ? BindBannerKind::paid : BindBannerKind::free;
}

void BindReminders::snoozeBindHomeBanner(BindBannerKind kind) {
  // A paid account sees the banner again after 3 days, a free one after 14.
  const days span = kind == BindBannerKind::paid ? kPaidSnooze : kFreeSnooze;
  postpone(kBannerUntilKey, span);
  const Json detail{{"action", "snooze"}, {"where", "home_banner"}, {"days", span.count()}};
  m_container.get(clientEventsProvider).reportClientEvent({"bind_nag_click", detail});
}

void BindReminders::reportExposure(BindBannerKind kind) {
  // The exchange sets the flag and returns its old value, so only the first call passes.
  if (std::exchange(m_exposureReported, true)) return;
  const Json detail{{"where", "home_banner"}, {"paid", kind == BindBannerKind::paid}};
  m_container.get(clientEventsProvider).reportClientEvent({"bind_nag_shown", detail});
}

// An earlier version kept two flags in place of counts and dates.
void BindReminders::migrateLegacyFlags() {
  // An old flag counts as one showing, which leaves two, the next at least 7 days from now.
  // Writing the new key makes later calls skip this step, so the date is not pushed on each time.
  if (m_store.getLoose<bool>("bind_nag_shown") == true && !m_store.containsKey(kNagCountKey)) {
    m_store.setInt(kNagCountKey, 1);
    postpone(kNagNextAtKey, kNagInterval);
  }
  if (m_store.getLoose<bool>("bind_home_banner_dismissed") == true && !m_store.containsKey(kBannerUntilKey))
    postpone(kBannerUntilKey, kFreeSnooze);
}

bool BindReminders::isDeviceAccount() const {
  const Session& session = m_container.get(sessionProvider);
  return session.isLoggedIn() && !session.hasEmail();
}

bool BindReminders::isPaid() const {
  return isPaidTier(m_container.get(userInfoProvider).cachedTier());
}

qint64 BindReminders::number(const QString& key) const {
  // An absent or unreadable value counts as 0: no showings, no connections, and a date long past.
  return m_store.getLoose<qint64>(key).value_or(0);
}

bool BindReminders::hasCome(const QString& key) const {
  return m_clock.now().milliseconds() >= number(key);
}

void BindReminders::postpone(const QString& key, days span) {
  // Stores the moment itself in milliseconds, which hasCome compares with the clock. The end of a
  // wait therefore survives a restart.
  m_store.setInt(key, (m_clock.now() + span).milliseconds());
}

}  // namespace vesk
