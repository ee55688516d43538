// The two kinds of incoming link that are about the account, not about a profile.
#pragma once

#include <QStringList>
#include <QUrl>
#include <optional>

namespace vesk {

// The code of a web link on one of `hosts`; none for any other link.
std::optional<QString> inviteCodeOf(const QUrl& link, const QStringList& hosts);

bool isPairLink(const QUrl& link);

}  // namespace vesk
