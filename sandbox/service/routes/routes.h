// The routes of the sandbox service, one topic to a file.
#pragma once

#include "sandbox/service/server/router.h"
#include "sandbox/service/service_state.h"

namespace vesk::sandbox {

// On every origin.
void addAppRoutes(Router& router);
void addInviteRoutes(Router& router);
void addNetworkRoutes(Router& router);
void addNodeRoutes(Router& router);
void addOrderRoutes(Router& router);
void addSessionRoutes(Router& router);
void addTaskRoutes(Router& router);
void addTicketRoutes(Router& router);
void addUserRoutes(Router& router);

// On the sites of their own.
void addMirrorRoutes(Router& router);
void addProbeRoutes(Router& router);
void addReleaseRoutes(Router& router);
void addResolverRoutes(Router& router);
void addWebRoutes(Router& router);

// The name whose TXT records hold the compact document.
inline constexpr char kDocumentDnsName[] = "endpoints.vesk.example";

// Rules that several topics share. Both throw a Refusal.
void acceptInvite(Account& account, Account* inviter);
QString checkedPassword(const QString& password);

}  // namespace vesk::sandbox
