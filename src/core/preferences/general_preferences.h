// The application's own settings and flags: everything that is not an option of the proxy core.
#pragma once

#include <QPointF>
#include <QSizeF>

#include "base/date_time.h"
#include "core/model/region.h"
#include "core/preferences/actions_at_closing.h"
#include "core/preferences/preference.h"

namespace vesk {

enum class PerAppProxyMode { off, include, exclude };

constexpr auto enumNames(PerAppProxyMode) {
  return std::array{"off", "include", "exclude"};
}

enum class ProxiesSort { unsorted, name, delay, usage };

constexpr auto enumNames(ProxiesSort) {
  return std::array{"unsorted", "name", "delay", "usage"};
}

namespace Preferences {

extern const Preference<bool> introCompleted;
extern const Preference<bool> regionAutoDetected;
extern const Preference<bool> disableExperimentalFeatureNotice;
extern const Preference<bool> hapticFeedback;

extern const Preference<bool> silentStart;
extern const Preference<ActionsAtClosing> actionAtClose;
extern const Preference<QSizeF> windowSize;
extern const Preference<std::optional<QPointF>> windowPosition;
extern const Preference<bool> windowMaximized;

extern const Preference<bool> connectOnStart;
extern const Preference<bool> startedByUser;  // The running connection is one that the user asked for.
extern const Preference<bool> autoCheckIp;
extern const Preference<bool> disableMemoryLimit;
extern const Preference<bool> rootModeEnabled;
extern const Preference<bool> vpnShareHotspotEnabled;

extern const Preference<PerAppProxyMode> perAppProxyMode;
extern const Preference<QStringList> excludeApps;
extern const Preference<QStringList> includeApps;
extern const Preference<std::optional<Region>> autoAppsSelectionRegion;
extern const Preference<double> autoAppsSelectionUpdateInterval;
extern const Preference<std::optional<DateTime>> autoAppsSelectionLastUpdate;

}  // namespace Preferences

// These two change at once, and stay changed when the write fails.
class DebugModeNotifier : public PreferencesNotifier<bool> {
public:
  explicit DebugModeNotifier(Container& container);

  Task<bool> update(bool value) { return updateAtOnce(value); }
};

class ProxiesSortNotifier : public PreferencesNotifier<ProxiesSort> {
public:
  explicit ProxiesSortNotifier(Container& container);

  Task<bool> update(ProxiesSort value) { return updateAtOnce(value); }
};

inline constexpr Provider<DebugModeNotifier> debugModeNotifierProvider{"debugModeNotifierProvider"};
inline constexpr Provider<ProxiesSortNotifier> proxiesSortNotifierProvider{"proxiesSortNotifierProvider"};

}  // namespace vesk
