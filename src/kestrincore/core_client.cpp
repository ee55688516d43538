/*
 * Copies the program's own request types into protobuf messages and hands each to a gRPC stub
 * method, through callUnary for one answer or callStream for a subscription. They share one
 * channel to the loopback, which the constructor opens and each call keeps alive for itself. The
 * methods differ in whose end cancels the call, which is the channel's owner, a caller passed in
 * or a stream's listener, and in whether a deadline applies. Replies come back already decoded
 * into the types that the methods return.
 */
#include "kestrincore/core_client.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include "kestrincore/grpc/calls.h"

namespace vesk {
namespace {

// Creating a channel does not connect it. gRPC connects when the first call needs it, so a core
// that is not running shows up as a failed call and not here.
std::shared_ptr<grpc::Channel> openChannel(int port) {
  grpc::ChannelArguments arguments;
  // The system's proxy may be the very core that we are calling.
  arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
  // A new channel must not inherit the back-off of one that found no core, nor wait long for a core that is
  // back.
  arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
  // gRPC waits longer after each failed attempt to connect, by default up to two minutes. This
  // caps the wait at 1000 ms.
  arguments.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, 1000);
  // Probing the bandwidth answers each message of a stream with a ping and sets timers for the next one, so
  // a stream that ticks would wake the process a few times more every second. The loopback needs no probe.
  arguments.SetInt(GRPC_ARG_HTTP2_BDP_PROBE, 0);
  // Minus one lifts gRPC's limit on a received message, which is 4 MB by default and would fail a
  // call whose reply is larger.
  arguments.SetMaxReceiveMessageSize(-1);
  return grpc::CreateCustomChannel("ipv4:127.0.0.1:" + std::to_string(port),
                                   grpc::InsecureChannelCredentials(), arguments);
}

// Shorthand for a call on the core's stub that is bound to the channel's owner. Without a limit
// the call has no deadline and stays open until it is answered, fails or is cancelled.
template <class Request, class Response>
Task<Decoded<Response>> call(const std::shared_ptr<CoreChannel>& channel,
                             UnaryMethod<CoreStub, Request, Response> method, Request request,
                             std::optional<Duration> limit = {}) {
  return callUnary(channel, channel->owner, &channel->core, method, std::move(request), limit);
}

// Start and restart both send this message, so a field added here reaches both. The strings go
// from Qt's UTF-16 to the UTF-8 that protobuf requires.
kcore::StartRequest encode(const StartRequest& request) {
  kcore::StartRequest message;
  message.set_config_path(request.configPath.toStdString());
  message.set_config_name(request.configName.toStdString());
  message.set_disable_memory_limit(request.disableMemoryLimit);
  message.set_delay_start(request.delayStart);
  return message;
}

}  // namespace

// These three values fill the first members of CoreChannel in their declared order. The stubs and
// the queue, with its thread, then set themselves up from their own initializers.
CoreClient::CoreClient(Lifetime owner, int port, const QString& token)
    : m_channel(new CoreChannel{std::move(owner), token.toStdString(), openChannel(port)}) {}

// The greeting belongs to another stub than the core's calls, so it cannot go through call(). It
// waits for no connection: with gRPC's default settings it fails soon when nothing listens on the
// port.
Task<QString> CoreClient::sayHello(const QString& name) const {
  hello::HelloRequest message;
  message.set_name(name.toStdString());
  return callUnary(m_channel, m_channel->owner, &m_channel->hello, &hello::Hello::Stub::PrepareAsyncSayHello,
                   message, {});
}

// Goes to callUnary directly, because call() would bind it to the channel's owner and not to the
// caller.
Task<CoreInfoResponse> CoreClient::start(Lifetime caller, const StartRequest& request) const {
  return callUnary(m_channel, caller, &m_channel->core, &CoreStub::PrepareAsyncStart, encode(request), {});
}

Task<CoreInfoResponse> CoreClient::restart(Lifetime caller, const StartRequest& request) const {
  return callUnary(m_channel, caller, &m_channel->core, &CoreStub::PrepareAsyncRestart, encode(request), {});
}

// Bound to the channel's owner, so whoever asked for the stop may go away without cancelling it.
Task<CoreInfoResponse> CoreClient::stop() const {
  return call(m_channel, &CoreStub::PrepareAsyncStop, kcommon::Empty());
}

// The options travel as one JSON text in a single field, so a new option needs no change here.
Task<CoreInfoResponse> CoreClient::changeKestrinSettings(const Json& options) const {
  kcore::ChangeKestrinSettingsRequest message;
  message.set_kestrin_settings_json(encodeJson(options).toStdString());
  return call(m_channel, &CoreStub::PrepareAsyncChangeKestrinSettings, message);
}

Task<CoreResponse> CoreClient::parse(const QString& configPath, const QString& tempPath) const {
  kcore::ParseRequest message;
  message.set_config_path(configPath.toStdString());
  message.set_temp_path(tempPath.toStdString());
  return call(m_channel, &CoreStub::PrepareAsyncParse, message);
}

// The limit covers the whole call, connecting included. When it runs out, the task fails with a
// GrpcError for the exceeded deadline.
Task<OutboundGroupList> CoreClient::parseOutbounds(const QString& configPath, Duration limit) const {
  kcore::ParseOutboundsRequest message;
  message.set_config_path(configPath.toStdString());
  return call(m_channel, &CoreStub::PrepareAsyncParseOutbounds, message, limit);
}

Task<CoreResponse> CoreClient::selectOutbound(const QString& groupTag, const QString& outboundTag,
                                              Duration limit) const {
  kcore::SelectOutboundRequest message;
  message.set_group_tag(groupTag.toStdString());
  message.set_outbound_tag(outboundTag.toStdString());
  return call(m_channel, &CoreStub::PrepareAsyncSelectOutbound, message, limit);
}

Task<CoreResponse> CoreClient::urlTest(const QString& tag) const {
  kcore::UrlTestRequest message;
  message.set_tag(tag.toStdString());
  return call(m_channel, &CoreStub::PrepareAsyncUrlTest, message);
}

Task<WarpResponse> CoreClient::generateWarpConfig(const WarpRequest& request) const {
  kcore::GenerateWarpConfigRequest message;
  message.set_license_key(request.licenseKey.toStdString());
  message.set_account_id(request.accountId.toStdString());
  message.set_access_token(request.accessToken.toStdString());
  return call(m_channel, &CoreStub::PrepareAsyncGenerateWarpConfig, message);
}

// The caller's end and the limit can each end this call, whichever comes first. The request's own
// timeoutMs is only passed on to the core and sets no deadline here.
Task<RecoveryResponse> CoreClient::recoverControl(Lifetime caller, const RecoveryRequest& request,
                                                  Duration limit) const {
  kcore::RecoveryRequest message;
  message.set_node_uri(request.nodeUri.toStdString());
  message.set_method(request.method.toStdString());
  message.set_url(request.url.toStdString());
  // Iterating over a Qt map directly would give its values alone, hence the key-value range.
  for (const auto& [name, value] : request.headers.asKeyValueRange()) {
    (*message.mutable_headers())[name.toStdString()] = value.toStdString();
  }
  message.set_body(request.body.toStdString());
  message.set_timeout_ms(request.timeoutMs);
  return callUnary(m_channel, caller, &m_channel->core, &CoreStub::PrepareAsyncRecoverControl, message,
                   limit);
}

// As with the other streams below, nothing is sent until somebody listens. The request is left at
// its default, an empty message.
Stream<CoreInfoResponse> CoreClient::coreInfoListener() const {
  return callStream(m_channel, &CoreStub::PrepareAsyncCoreInfoListener);
}

// The cast keeps the number as it is, so CoreLogLevel and the wire's enum must number their levels
// alike.
Stream<LogMessage> CoreClient::logListener(CoreLogLevel level) const {
  kcore::LogRequest message;
  message.set_level(static_cast<kcore::LogLevel>(level));
  return callStream(m_channel, &CoreStub::PrepareAsyncLogListener, message);
}

Stream<OutboundGroupList> CoreClient::outboundsInfo() const {
  return callStream(m_channel, &CoreStub::PrepareAsyncOutboundsInfo);
}

Stream<OutboundGroupList> CoreClient::mainOutboundsInfo() const {
  return callStream(m_channel, &CoreStub::PrepareAsyncMainOutboundsInfo);
}

Stream<SystemInfo> CoreClient::getSystemInfoStream() const {
  return callStream(m_channel, &CoreStub::PrepareAsyncGetSystemInfoStream);
}

}  // namespace vesk
