// One channel to the core, with a method for each call of its API. Answers arrive on the UI thread, and a
// failed call throws a GrpcError. Calls and streams outlive the client: the channel closes after the last of
// them.
#pragma once

#include "base/stream.h"
#include "kestrincore/grpc_error.h"
#include "kestrincore/model/core_messages.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

struct CoreChannel;

class CoreClient {
public:
  // Calls still open when `owner` goes are cancelled.
  CoreClient(Lifetime owner, int port, const QString& token);

  Task<QString> sayHello(const QString& name) const;

  // Both are cancelled when `caller` goes, so that a start nobody waits for can no longer bring the core up.
  Task<CoreInfoResponse> start(Lifetime caller, const StartRequest& request) const;
  Task<CoreInfoResponse> restart(Lifetime caller, const StartRequest& request) const;
  Task<CoreInfoResponse> stop() const;
  Task<CoreInfoResponse> changeKestrinSettings(const Json& options) const;

  Task<CoreResponse> parse(const QString& configPath, const QString& tempPath = {}) const;
  Task<OutboundGroupList> parseOutbounds(const QString& configPath, Duration limit) const;
  Task<CoreResponse> selectOutbound(const QString& groupTag, const QString& outboundTag,
                                    Duration limit) const;
  Task<CoreResponse> urlTest(const QString& tag) const;
  Task<WarpResponse> generateWarpConfig(const WarpRequest& request) const;

  // Cancelled when `caller` goes.
  Task<RecoveryResponse> recoverControl(Lifetime caller, const RecoveryRequest& request,
                                        Duration limit) const;

  // Each listener opens a call of its own. An error is followed by the end.
  Stream<CoreInfoResponse> coreInfoListener() const;
  Stream<LogMessage> logListener(CoreLogLevel level) const;
  Stream<OutboundGroupList> outboundsInfo() const;
  Stream<OutboundGroupList> mainOutboundsInfo() const;
  Stream<SystemInfo> getSystemInfoStream() const;

private:
  std::shared_ptr<CoreChannel> m_channel;
};

}  // namespace vesk
