// Buttons. One without an action is disabled. background() and color() give one other colours.
#pragma once

#include "ui/theme/icon.h"
#include "ui/view/view.h"

namespace vesk {

struct ButtonOptions {
  std::optional<Observable<Icon>> icon;
  Observable<bool> loading = false;  // Shows a spinner and ignores presses, in its normal colours.
  bool labelWhileLoading =
      false;  // The spinner then takes the icon's place, for a label that tells progress.
};

View filledButton(Text label, Action action, ButtonOptions options = {});
View tonalButton(Text label, Action action, ButtonOptions options = {});
View outlinedButton(Text label, Action action, ButtonOptions options = {});
View textButton(Text label, Action action, ButtonOptions options = {});

// `name` is its tooltip and what a screen reader says.
View iconButton(Observable<Icon> symbol, Text name, Action action, int iconSide = 22);

// The buttons of the account, checkout and rewards screens: in the accent colour in either theme.
enum class AppButtonVariant { primary, secondary, tertiary };
View appButton(Text label, Action action, AppButtonVariant variant = AppButtonVariant::primary,
               ButtonOptions options = {});

}  // namespace vesk
