// When a device account is reminded to bind an e-mail address, by a dialog or by a banner.
#pragma once

#include "base/clock.h"

namespace vesk {

class PreferenceStore;

enum class BindBannerKind { free, paid };

class BindReminders {
public:
  struct Nag {
    qint64 number = 0;  // From 1.
    bool paid = false;
  };

  explicit BindReminders(Container& container);

  void noteSuccessfulConnect();

  bool bindNagIsDue();
  // Uses up one showing of the dialog and reports it, if it is due and no other reminder has had this run.
  std::optional<Nag> claimNag();

  std::optional<BindBannerKind> bindHomeBannerKind();
  void snoozeBindHomeBanner(BindBannerKind kind);
  void reportExposure(BindBannerKind kind);  // Once in a run.

private:
  void migrateLegacyFlags();
  bool isDeviceAccount() const;
  bool isPaid() const;
  qint64 number(const QString& key) const;
  bool hasCome(const QString& key) const;
  void postpone(const QString& key, std::chrono::days span);

  Container& m_container;
  PreferenceStore& m_store;
  const Clock& m_clock;
  bool m_exposureReported = false;
};

inline constexpr Provider<BindReminders> bindRemindersProvider{"bindRemindersProvider"};

}  // namespace vesk
