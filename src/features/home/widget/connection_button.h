// The one control that starts, ends and aborts a connection, with what it is doing written beside it.
#pragma once

#include "base/container.h"
#include "ui/view/view.h"

namespace vesk {

// The wide home page gives all three extras and the compact form; the narrow one gives none.
struct ConnectionButtonExtras {
  View serviceModeSwitch;  // Under the texts.
  View statsLine;          // Under the texts while connected.
  View modeLabel;          // Under the headline in place of the subtitle.
  bool compact = false;
};

View connectionButton(Container& container, ConnectionButtonExtras extras = {});

}  // namespace vesk
