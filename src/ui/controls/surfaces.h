// Cards, pills, list rows and the frame of a page.
#pragma once

#include "ui/layout/scroll_view.h"
#include "ui/theme/icon.h"
#include "ui/view/view.h"

namespace vesk {

enum class AppCardVariant { neutral, tinted, selected };

View card(View content, Observable<AppCardVariant> variant = AppCardVariant::neutral);

// A short label on a tint of its colour.
View pill(Text label, Observable<Color> tint = colors::primary, std::optional<Icon> symbol = {});

// An icon on a rounded tint of its colour.
View iconTile(Observable<Icon> symbol, Observable<Color> tint = colors::primary, int side = 40);

// A count for the corner of a stack; absent at zero.
View badge(Observable<int> count);
View dot(Observable<Color> fill, int side = 8);

View divider();
View verticalDivider();

struct ListTile {
  View leading;
  Text title;
  Text subtitle;  // Absent while empty.
  View trailing;
  Action onTap;
};

View listTile(ListTile tile);
View chevron();

struct AppBar {
  Text title;
  Action onBack;  // Without it there is no back button.
  QList<View> actions;
};

View appBar(AppBar bar);
View page(AppBar bar, View body);

// A page's usual body: scrolling, padded, centred and no wider than `maxWidth`; its options may refresh it.
View pageBody(View content, int maxWidth = 720);
View pageBody(View content, ScrollOptions options, int maxWidth = 720);

View inlineError(Text message);  // Absent while the message is empty.
View emptyState(Icon symbol, Text message, Text actionLabel = {}, Action action = {});

}  // namespace vesk
