#include "core/preferences/general_preferences.h"

#include "core/logger/logger.h"
#include "core/model/environment.h"

namespace vesk {
namespace {

// A size or a point, stored as "980.0,660.0".
template <class Pair>
Pair pairFromStored(const Json& stored) {
  QList<double> numbers;
  for (const QString& piece : fromStoredForm<QString>(stored).split(',')) {
    const auto number = parseReal(piece);
    if (!number) throw FormatError("Not a number: " + piece);
    numbers.append(*number);
  }
  if (numbers.size() < 2) throw FormatError("Two numbers are needed");
  return {numbers[0], numbers[1]};
}

Json pairToStored(double first, double second) {
  return concat(first, ",", second);
}

template <class T>
Json textOrEmpty(const std::optional<T>& value) {
  return value ? toText(*value) : "";
}

const Preference<bool> debugMode{
    .name = "debug_mode",
    .defaultValueFunction =
        [](Container& container) { return container.get(environmentProvider) == Environment::dev; },
};

const Preference<ProxiesSort> proxiesSortMode{"proxies_sort_mode", ProxiesSort::delay};

}  // namespace

namespace Preferences {

const Preference<bool> introCompleted{"intro_completed", false};
const Preference<bool> regionAutoDetected{"region_auto_detected", false};
const Preference<bool> disableExperimentalFeatureNotice{"disable_experimental_feature_notice", false};
const Preference<bool> hapticFeedback{"haptic_feedback", true};

const Preference<bool> silentStart{"silent_start", false};
const Preference<ActionsAtClosing> actionAtClose{"action_at_close", ActionsAtClosing::hide};
const Preference<QSizeF> windowSize{
    .name = "window_size",
    .defaultValue = {980, 660},
    .mapFrom = pairFromStored<QSizeF>,
    .mapTo = [](const QSizeF& size) { return pairToStored(size.width(), size.height()); },
};
const Preference<std::optional<QPointF>> windowPosition{
    .name = "window_position",
    .mapFrom = pairFromStored<QPointF>,
    .mapTo = [](const std::optional<QPointF>& at) { return at ? pairToStored(at->x(), at->y()) : Json(); },
};
const Preference<bool> windowMaximized{"window_maximized", false};

const Preference<bool> connectOnStart{"connect_on_start", false};
const Preference<bool> startedByUser{"started_by_user", false};
const Preference<bool> autoCheckIp{"auto_check_ip", true};
const Preference<bool> disableMemoryLimit{"disable_memory_limit", true};
const Preference<bool> rootModeEnabled{"root_mode_enabled", false};
const Preference<bool> vpnShareHotspotEnabled{"vpn_share_hotspot_enabled", false};

const Preference<PerAppProxyMode> perAppProxyMode{"per_app_proxy_mode", PerAppProxyMode::off};
const Preference<QStringList> excludeApps{"per_app_proxy_exclude_list"};
const Preference<QStringList> includeApps{"per_app_proxy_include_list"};
const Preference<std::optional<Region>> autoAppsSelectionRegion{
    .name = "auto_apps_selection_region",
    .mapFrom =
        [](const Json& stored) {
          return stored == "" ? std::nullopt : std::optional(fromStoredForm<Region>(stored));
        },
    .mapTo = textOrEmpty<Region>,
};
const Preference<double> autoAppsSelectionUpdateInterval{"auto_apps_selection_update_interval", 1.0};
const Preference<std::optional<DateTime>> autoAppsSelectionLastUpdate{
    .name = "auto_apps_selection_last_update",
    .mapFrom = [](const Json& stored) { return DateTime::parse(fromStoredForm<QString>(stored)); },
    .mapTo = textOrEmpty<DateTime>,
};

}  // namespace Preferences

DebugModeNotifier::DebugModeNotifier(Container& container) : PreferencesNotifier(container, debugMode) {}

ProxiesSortNotifier::ProxiesSortNotifier(Container& container)
    : PreferencesNotifier(container, proxiesSortMode) {
  Logger("ProxiesSortNotifier").info("sort proxies by: [", get(), "]");
}

}  // namespace vesk
