#include "app/destinations.h"

#include "features/about/widget/about_page.h"
#include "features/account/widget/account_page.h"
#include "features/account/widget/devices_page.h"
#include "features/account/widget/order_history.h"
#include "features/auth/widget/auth_gate_page.h"
#include "features/checkout/widget/plans_sheet.h"
#include "features/home/widget/home_page.h"
#include "features/intro/widget/intro_page.h"
#include "features/support/widget/support_page.h"

#include "features/nodes/widget/nodes_tab_page.h"
#include "features/profile/widget/add_profile_modal.h"
#include "features/profile/widget/profile_details_page.h"
#include "features/proxy/widget/proxies_overview_page.h"
#include "features/rewards/widget/invite_rewards_page.h"
#include "features/rewards/widget/task_wall_page.h"
#include "features/settings/widget/per_app_proxy_page.h"
#include "features/settings/widget/settings_pages.h"

namespace vesk {

// One line for each: `all.pages[Page::home] = homePage;` for a `View homePage(const PageContext&)`.
Destinations allDestinations() {
  Destinations all;

  // Signing in
  all.pages[Page::authGate] = authGatePage;

  // Home
  all.pages[Page::home] = homePage;
  all.pages[Page::intro] = introPage;
  all.pages[Page::about] = aboutPage;

  // Nodes
  all.pages[Page::nodes] = nodesTabPage;
  all.pages[Page::proxies] = proxiesOverviewPage;

  // Profiles
  all.addProfileModal = addProfileModal;
  all.pages[Page::profileDetails] = profileDetailsPage;

  // Settings
  all.pages[Page::settings] = settingsPage;
  all.pages[Page::general] = generalPage;
  all.pages[Page::routeOptions] = routeOptionsPage;
  all.pages[Page::dnsOptions] = dnsOptionsPage;
  all.pages[Page::inboundOptions] = inboundOptionsPage;
  all.pages[Page::tlsTricks] = tlsTricksPage;
  all.pages[Page::warpOptions] = warpOptionsPage;
  all.pages[Page::perAppProxy] = perAppProxyPage;
  all.autoAppsSelectionModal = autoAppsSelectionModal;

  // Checkout
  all.pages[Page::plans] = plansTabPage;
  all.showPlansSheet = [](Container& container, QString source, std::optional<QString> region) {
    return showPlansSheet(container, std::move(source), std::move(region));
  };
  all.resumeOrder = [](Container& container, Json order) {
    return showPlansSheet(container, "order_resume", std::nullopt, std::move(order));
  };

  // Account and support
  all.pages[Page::account] = accountPage;
  all.pages[Page::devices] = devicesPage;
  all.pages[Page::orders] = ordersTabPage;
  all.pages[Page::support] = supportPage;

  // Rewards
  all.pages[Page::taskWall] = taskWallPage;
  all.pages[Page::invite] = inviteRewardsPage;

  return all;
}

}  // namespace vesk
