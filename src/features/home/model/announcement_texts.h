// The service's announcements in the user's language, and the one shown before any has been loaded.
#pragma once

#include "base/json.h"

namespace vesk {

// `lang` is a service language: "zh", "en", "ru", "fa" or "ar".
QString announcementTitle(const Json& announcement, const QString& lang);
QString announcementContent(const Json& announcement, const QString& lang);

bool isPinned(const Json& announcement);

const QList<Json>& builtInAnnouncements();

}  // namespace vesk
