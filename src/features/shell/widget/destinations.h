// The pages and sheets that one feature opens in another. app/destinations.cpp says who builds each.
#pragma once

#include "base/enum_names.h"
#include "base/json.h"
#include "core/preferences/general_preferences.h"
#include "ui/overlay/overlays.h"
#include "ui/router/router.h"

namespace vesk {

// Those up to `intro` have routes of the same names.
enum class Page {
  home,
  proxies,
  profileDetails,
  nodes,
  settings,
  general,
  routeOptions,
  perAppProxy,
  dnsOptions,
  inboundOptions,
  tlsTricks,
  warpOptions,
  about,
  intro,
  authGate,
  plans,
  orders,
  invite,
  account,
  support,
  devices,
  taskWall,
};
constexpr auto enumNames(Page) {
  return std::array{"home",      "proxies",      "profileDetails", "nodes",      "settings",
                    "general",   "routeOptions", "perAppProxy",    "dnsOptions", "inboundOptions",
                    "tlsTricks", "warpOptions",  "about",          "intro",      "authGate",
                    "plans",     "orders",       "invite",         "account",    "support",
                    "devices",   "taskWall"};
}

struct PageContext {
  Container& container;
  Action onBack;                    // For the app bar. Empty where the page is a tab.
  Observable<bool> visible = true;  // False while another tab shows.
  RouteParameters parameters;       // "id" of a profile's details, "url" of the intro.
};

// Whatever is left empty is offered nowhere.
struct Destinations {
  QMap<Page, std::function<View(const PageContext&)>> pages;

  // The content of the sheets that BottomSheetsNotifier opens.
  std::function<View(Container&, Close<>, std::optional<QString> text)> addProfileModal;
  std::function<View(Container&, Close<>, PerAppProxyMode)> autoAppsSelectionModal;

  // `source` names the control that opened it, and `region` the locked node that was tapped.
  std::function<Task<void>(Container&, QString source, std::optional<QString> region)> showPlansSheet;
  // Opens the plans sheet on an unpaid order of the history, where the user left it.
  std::function<Task<void>(Container&, Json order)> resumeOrder;
};

inline constexpr Provider<Destinations> destinationsProvider{"destinationsProvider"};

}  // namespace vesk
