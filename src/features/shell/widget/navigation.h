// The way from any page to any other, in whichever form the window's width gives it.
#pragma once

#include "base/stream.h"
#include "features/shell/widget/destinations.h"

namespace vesk {

class Navigation : public Owner {
public:
  explicit Navigation(Container& container);

  // A control that leads to a page is shown only when this is true.
  bool has(Page page) const { return m_destinations.pages.contains(page); }

  // To the page's route or tab, closing the pushed pages. One that has neither is pushed.
  void go(Page page, const RouteParameters& parameters = {});

  // Over the whole window, with a back button. Ends when the page is closed.
  Task<void> push(Page page, RouteParameters parameters = {});

  // What the rail and the bottom bar do: as go(), but a branch is found where it was left.
  void select(Page page);

  void back();  // From the page of the current route.

  View build(Page page, const PageContext& context) const;

  // Both are tracked. What fills the shell: a branch, named by its root, or a tab.
  Page shownTab() const;
  Page selectedTab() const;

  // Around a change between the bottom bar and the rail, so that the same page shows afterwards.
  void keepPlace(const std::function<void()>& changeLayout);

private:
  bool isMobile() const;
  Page branch() const;
  bool showTab(Page page);
  void showBranches();

  Container& m_container;
  const Destinations& m_destinations;
  Router& m_router;
  const State<int>& m_mobileTab;
  State<std::optional<Page>> m_railTab;  // Lies over the branches.
  State<Page> m_railBranch;              // The last branch that has a place in the rail.
  Subject<> m_closePushed;
};

inline constexpr Provider<Navigation> navigationProvider{"navigationProvider"};

}  // namespace vesk
