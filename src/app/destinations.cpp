#include "app/destinations.h"

namespace vesk {

// One line for each: `all.pages[Page::home] = homePage;` for a `View homePage(const PageContext&)`.
Destinations allDestinations() {
  Destinations all;

  // Signing in

  // Home

  // Nodes

  // Profiles

  // Settings

  // Checkout

  // Account and support

  // Rewards

  return all;
}

}  // namespace vesk
