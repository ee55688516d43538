// The routes of the sandbox service, one topic to a file.
#pragma once

#include "sandbox/service/server/router.h"
#include "sandbox/service/service_state.h"

namespace vesk::sandbox {

// On every origin.
void addAppRoutes(Router& router);
void addSessionRoutes(Router& router);

// On the sites of their own.
void addMirrorRoutes(Router& router);
void addResolverRoutes(Router& router);

// The name whose TXT records hold the compact document.
inline constexpr char kDocumentDnsName[] = "endpoints.vesk.example";

}  // namespace vesk::sandbox
