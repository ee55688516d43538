// One HTTP or HTTPS request through a node, for delay tests and control recovery.
// HTTPS also trusts the certificates in the PEM text of the variable VESK_SANDBOX_CA.
#pragma once

#include "sandbox/core/config.h"

#include <kcore.pb.h>

#include <QObject>
#include <functional>
#include <tl/expected.hpp>

namespace vesk::sandbox {

using Fetched = tl::expected<kcore::RecoveryResponse, std::string>;

// Calls `done` once and later, unless `owner` goes first. The request's own node link is not read.
void fetchThrough(const Node& node, const kcore::RecoveryRequest& request, QObject* owner,
                  std::function<void(const Fetched&)> done);

}  // namespace vesk::sandbox
