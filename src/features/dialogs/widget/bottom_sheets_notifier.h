// The bottom sheets that are not one screen's own. Each task ends when its sheet has closed, and at once
// while there is no interface.
#pragma once

#include "features/shell/widget/destinations.h"

namespace vesk {

class BottomSheetsNotifier : public Owner {
public:
  explicit BottomSheetsNotifier(Container& container) : m_container(container) {}

  Task<void> showQuickSettings();
  Task<void> showAutoAppsSelection(PerAppProxyMode mode);
  Task<void> showAddProfile(std::optional<QString> text = {});

private:
  // A strip of the barrier stays, for the mouse to close the sheet by.
  Task<void> show(std::function<View(Close<>)> build, double maxHeight = 0.95);

  Container& m_container;
};

inline constexpr Provider<BottomSheetsNotifier> bottomSheetsNotifierProvider{"bottomSheetsNotifierProvider"};

}  // namespace vesk
