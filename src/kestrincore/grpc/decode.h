// From the generated messages to our plain values.
#pragma once

#include <hello.pb.h>
#include <kcore.pb.h>

#include "kestrincore/model/core_messages.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

QString decode(const hello::HelloResponse& message);
CoreInfoResponse decode(const kcore::CoreInfoResponse& message);
CoreResponse decode(const kcommon::Response& message);
CoreResponse decode(const kcore::ParseResponse& message);
LogMessage decode(const kcore::LogMessage& message);
OutboundGroupList decode(const kcore::OutboundGroupList& message);
SystemInfo decode(const kcore::SystemInfo& message);
WarpResponse decode(const kcore::WarpGenerationResponse& message);
RecoveryResponse decode(const kcore::RecoveryResponse& message);

}  // namespace vesk
