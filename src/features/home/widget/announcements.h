// The latest service announcement as a strip on the home page, and all of them in a sheet.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "ui/view/view.h"

namespace vesk {

// Opens the sheet with the list that it shows when tapped.
View announcementStrip(Container& container, Observable<QList<Json>> announcements, bool wide);

// An empty list shows the built-in announcement.
Task<void> showAnnouncementSheet(Container& container, QList<Json> announcements);

}  // namespace vesk
