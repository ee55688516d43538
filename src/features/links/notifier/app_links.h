// The links that the client is opened with. Invitations and pairings end here; the rest go on to the router.
#pragma once

#include "base/container.h"
#include "base/single_flight.h"
#include "base/stream.h"

namespace vesk {

class AppLinks : public Owner {
public:
  explicit AppLinks(Container& container);  // Registers the URL schemes.

  const Subject<QString> profileLinks;

private:
  Task<void> handle(QString link);
  QStringList acceptedInviteDomains() const;
  Task<void> applyInvite(QString code);
  Task<void> pair(QString code);
  Task<bool> mayReplaceAccount();

  Container& m_container;
  TaskQueue m_queue{this};
};

inline constexpr Provider<AppLinks> myAppLinksProvider{"myAppLinksProvider"};

}  // namespace vesk
