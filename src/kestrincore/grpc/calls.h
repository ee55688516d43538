// Turns gRPC's callbacks, which come on its own threads, into tasks and streams of the UI thread.
#pragma once

#include <grpcpp/channel.h>
#include <hello.grpc.pb.h>
#include <kcore.grpc.pb.h>

#include "base/post.h"
#include "base/stream.h"
#include "base/text.h"
#include "kestrincore/grpc/decode.h"
#include "kestrincore/grpc_error.h"

namespace vesk {

struct CoreChannel {
  Lifetime owner;
  std::string token;
  std::shared_ptr<grpc::Channel> channel;
  hello::Hello::Stub hello{channel};
  kcore::Core::Stub core{channel};
};

template <class Message>
using Decoded = decltype(decode(std::declval<Message>()));

// What every call has. A call deletes itself on the UI thread: gRPC's threads must not close their own
// channel.
class CallContext {
public:
  CallContext(std::shared_ptr<CoreChannel> channel, Lifetime caller)
      : m_channel(std::move(channel)), m_caller(std::move(caller)) {
    if (!m_channel->token.empty()) context.AddMetadata("x-vesk-token", m_channel->token);
    m_ticket = m_caller.onEnd([this] { context.TryCancel(); });
  }
  ~CallContext() { m_caller.forget(m_ticket); }

  ErrorPtr errorOf(const grpc::Status& status) const {
    const bool connected = m_channel->channel->GetState(false) == GRPC_CHANNEL_READY;
    return std::make_exception_ptr(
        GrpcError(static_cast<GrpcCode>(status.error_code()), toText(status.error_message()), connected));
  }

  grpc::ClientContext context;

private:
  std::shared_ptr<CoreChannel> m_channel;
  Lifetime m_caller;
  Lifetime::Ticket m_ticket = 0;
};

template <class Stub, class Request, class Response>
using UnaryMethod = void (Stub::*)(grpc::ClientContext*, const Request*, Response*,
                                   std::function<void(grpc::Status)>);

template <class Stub, class Request, class Response>
Task<Decoded<Response>> callUnary(const std::shared_ptr<CoreChannel>& channel, const Lifetime& caller,
                                  Stub* stub, UnaryMethod<Stub, Request, Response> method, Request request,
                                  std::optional<Duration> limit) {
  struct Call {
    CallContext common;
    Request request;
    Response response;
    Completer<Decoded<Response>> answer;
  };
  auto* const call = new Call{{channel, caller}, std::move(request)};
  if (limit) call->common.context.set_deadline(std::chrono::system_clock::now() + *limit);
  (stub->*method)(&call->common.context, &call->request, &call->response, [call](const grpc::Status& status) {
    post({}, [call, status] {
      const std::unique_ptr<Call> ended(call);
      if (!status.ok()) return call->answer.completeError(call->common.errorOf(status));
      call->answer.complete(decode(call->response));
    });
  });
  return call->answer.task();
}

using CoreMethods = class kcore::Core::Stub::async;

template <class Request, class Response>
using StreamMethod = void (CoreMethods::*)(grpc::ClientContext*, const Request*,
                                           grpc::ClientReadReactor<Response>*);

template <class Request, class Response>
class StreamCall final : public grpc::ClientReadReactor<Response> {
public:
  StreamCall(const std::shared_ptr<CoreChannel>& channel, StreamMethod<Request, Response> method,
             Request request, const Sink<Decoded<Response>>& sink)
      : m_common(channel, sink.lifetime()), m_request(std::move(request)), m_sink(sink) {
    (channel->core.async()->*method)(&m_common.context, &m_request, this);
    this->StartRead(&m_message);
    this->StartCall();
  }

  void OnReadDone(bool ok) override {
    if (!ok) return;
    post({}, [this, value = decode(m_message)] { m_sink.add(value); });
    this->StartRead(&m_message);
  }

  void OnDone(const grpc::Status& status) override {
    post({}, [this, status] {
      const std::unique_ptr<StreamCall> ended(this);
      if (!status.ok()) m_sink.addError(m_common.errorOf(status));
      m_sink.close();
    });
  }

private:
  CallContext m_common;
  Request m_request;
  Response m_message;
  Sink<Decoded<Response>> m_sink;
};

template <class Request, class Response>
Stream<Decoded<Response>> callStream(const std::shared_ptr<CoreChannel>& channel,
                                     StreamMethod<Request, Response> method, const Request& request = {}) {
  return Stream<Decoded<Response>>([=](const Sink<Decoded<Response>>& sink) {
    new StreamCall<Request, Response>(channel, method, request, sink);
  });
}

}  // namespace vesk
