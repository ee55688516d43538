// The sheet on which the user adds a profile: from the clipboard, or by hand. Opened with a text (a deep
// link, or what the paste shortcut found), it adds that text by itself shortly after it shows.
#pragma once

#include "ui/overlay/overlays.h"

namespace vesk {

View addProfileModal(Container& container, const Close<>& close, std::optional<QString> text);

}  // namespace vesk
