// The interchangeable origins of the service, and which of them are worth trying now.
#pragma once

#include <QHash>
#include <QStringList>

#include "base/clock.h"

namespace vesk {

struct Deployment;
class PreferenceStore;
class RecoveryRoutes;

class Origins {
public:
  explicit Origins(Container& container);

  // Those of the last signed document, then the built-in ones; the walled ones last.
  QStringList ordinaryEndpoints() const;
  // Inside a recovery session, the origins of its configuration instead.
  QStringList allEndpoints() const;
  // The order to try now: the last good one first, and without those that cool down, unless all do.
  QStringList orderedUrls() const;
  // The origin to show, or to use for a single request.
  QString activeApiBase() const;

  // Known to be blocked widely.
  bool isWalledBrand(const QString& origin) const;
  bool isCoolingDown(const QString& origin) const;
  std::optional<QString> lastGood() const;

  // For an origin that gave no answer at all.
  void markFailed(const QString& origin);
  void recordGood(const QString& origin);
  void clearDomainCooldown() { m_failures.clear(); }

private:
  struct Failures {
    int streak = 0;
    std::optional<DateTime> downUntil;
  };

  const Clock& m_clock;
  const Deployment& m_deployment;
  PreferenceStore& m_store;
  const RecoveryRoutes& m_recoveryRoutes;
  QHash<QString, Failures> m_failures;
};

inline constexpr Provider<Origins> originsProvider{"originsProvider"};

}  // namespace vesk
