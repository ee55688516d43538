// Derives what a profile shows and applies from the headers that describe its subscription.
#pragma once

#include "features/profile/model/profile_entity.h"

namespace vesk::ProfileParser {

// The describing headers among those of the response and, behind them, the content's first comment lines.
ProfileHeaders populateHeaders(const QString& content, const ProfileHeaders& remoteHeaders = {});

// The profile with its name, interval, figures and option override derived anew. Throws a FormatError.
ProfileEntity parse(ProfileEntity profile, const QString& content, const QString& serviceDomain);

// None when a figure is missing. Throws a FormatError.
std::optional<SubscriptionInfo> parseSubscriptionInfo(const QString& text);

}  // namespace vesk::ProfileParser
