// The dialogs with one fixed purpose. DialogNotifier opens them.
#pragma once

#include "core/preferences/actions_at_closing.h"
#include "ui/overlay/overlays.h"

namespace vesk {

// A message 468 wide, at the start of a dialog that a long title made wider.
inline View messageBox(const View& message) {
  return message.width(468).at(Qt::AlignLeft | Qt::AlignTop);
}

View connectionErrorDialog(Container& container, const Text& title, const Text& message,
                           const Close<>& close);
View noActiveProfileDialog(Container& container, const Close<>& close);
View experimentalFeatureNoticeDialog(Container& container, const Close<bool>& close);
View freeProfileConsentDialog(Container& container, const Text& title, const Text& consent,
                              const Close<bool>& close);
View warpLicenseDialog(Container& container, const Close<bool>& close);
View actionsAtClosingDialog(ActionsAtClosing current, const Close<ActionsAtClosing>& close);
View qrCodeDialog(const QString& content, const Text& message);

}  // namespace vesk
