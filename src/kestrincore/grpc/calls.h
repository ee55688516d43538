// Turns the operations of gRPC's completion queue, which end on the queue's thread, into tasks and streams of
// the UI thread.
#pragma once

#include <grpcpp/channel.h>
#include <hello.grpc.pb.h>
#include <kcore.grpc.pb.h>

#include "base/post.h"
#include "base/stream.h"
#include "base/text.h"
#include "kestrincore/grpc/call_queue.h"
#include "kestrincore/grpc/decode.h"
#include "kestrincore/grpc_error.h"

namespace vesk {

// The client and each open call share ownership of this. The stubs are built from `channel`, so it
// has to stay declared above them, and the queue below them.
struct CoreChannel {
  Lifetime owner;
  std::string token;
  std::shared_ptr<grpc::Channel> channel;
  hello::Hello::Stub hello{channel};
  kcore::Core::Stub core{channel};
  CallQueue queue;  // Goes first, once the last call has let go of the channel.
};

// The type that decode() gives for a message. A new call of the API needs a decode overload for
// its reply.
template <class Message>
using Decoded = decltype(decode(std::declval<Message>()));

// What every call has. A call deletes itself on the UI thread, so that the queue's thread never closes the
// channel and so its own queue.
class CallContext {
public:
  // The token has to be added before the call starts, as gRPC sends the metadata with the start.
  // The context serves one call only.
  CallContext(std::shared_ptr<CoreChannel> channel, Lifetime caller)
      : m_channel(std::move(channel)), m_caller(std::move(caller)) {
    if (!m_channel->token.empty()) context.AddMetadata("x-vesk-token", m_channel->token);
    // Cancelling does not delete the call. Its open operation ends early, and the call then
    // finishes through its usual last step.
    m_ticket = m_caller.onEnd([this] { context.TryCancel(); });
  }
  // Without this, the caller's end would later run the hook on a deleted call.
  ~CallContext() { m_caller.forget(m_ticket); }

  grpc::CompletionQueue* queue() const { return m_channel->queue.get(); }

  // Passing false asks for the channel's state without making it connect. The state is that of the
  // moment when the error is built, not when the call failed. The cast needs GrpcCode to number
  // its codes as gRPC does.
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
using UnaryMethod = std::unique_ptr<grpc::ClientAsyncResponseReader<Response>> (Stub::*)(
    grpc::ClientContext*, const Request&, grpc::CompletionQueue*);

// Created with new and deleted by its own last step. The request, response and status are members
// because gRPC uses them after start() has returned, so the object must not move.
template <class Request, class Response>
class UnaryCall final : public CallStep {
public:
  UnaryCall(const std::shared_ptr<CoreChannel>& channel, const Lifetime& caller, Request request)
      : m_common(channel, caller), m_request(std::move(request)) {}

  template <class Stub>
  Task<Decoded<Response>> start(Stub* stub, UnaryMethod<Stub, Request, Response> method,
                                std::optional<Duration> limit) {
    // gRPC takes a point in time, not a span: a limit of 5 s set at 12:00:00 ends the call at
    // 12:00:05.
    if (limit) m_common.context.set_deadline(std::chrono::system_clock::now() + *limit);
    // Taken before Finish, which hands the call over to the queue's thread. From then on it may
    // end and delete itself, so nothing after Finish may touch a member.
    const Task<Decoded<Response>> task = m_answer.task();
    m_reader = (stub->*method)(&m_common.context, m_request, m_common.queue());
    m_reader->StartCall();
    m_reader->Finish(&m_response, &m_status, this);
    return task;
  }

  // A reply is decoded here: one of thousands of nodes would take the UI thread milliseconds.
  void done(bool /*ok: always true for a call's end*/) override {
    std::optional<Decoded<Response>> reply;
    // The reply stays empty for a failed call, and the UI thread tells success from failure by
    // that.
    if (m_status.ok()) reply = decode(m_response);
    post({}, [this, reply = std::move(reply)] {
      // Takes ownership first, so that both ways out delete the call, and with it its hold on the
      // channel, after the answer has been given.
      const std::unique_ptr<UnaryCall> ended(this);
      if (!reply) return m_answer.completeError(m_common.errorOf(m_status));
      m_answer.complete(*reply);
    });
  }

private:
  CallContext m_common;
  Request m_request;
  Response m_response;
  grpc::Status m_status;
  std::unique_ptr<grpc::ClientAsyncResponseReader<Response>> m_reader;
  Completer<Decoded<Response>> m_answer;
};

template <class Stub, class Request, class Response>
Task<Decoded<Response>> callUnary(const std::shared_ptr<CoreChannel>& channel, const Lifetime& caller,
                                  Stub* stub, UnaryMethod<Stub, Request, Response> method, Request request,
                                  std::optional<Duration> limit) {
  return (new UnaryCall<Request, Response>(channel, caller, std::move(request)))->start(stub, method, limit);
}

using CoreStub = kcore::Core::Stub;

template <class Response>
using StreamReader = std::unique_ptr<grpc::ClientAsyncReader<Response>>;

template <class Request, class Response>
using StreamMethod = StreamReader<Response> (CoreStub::*)(grpc::ClientContext*, const Request&,
                                                          grpc::CompletionQueue*);

// One operation is under way at a time: the start, then each read, then, once a read finds the end, the
// status.
template <class Request, class Response>
class StreamCall final : public CallStep {
public:
  StreamCall(const std::shared_ptr<CoreChannel>& channel, StreamMethod<Request, Response> method,
             Request request, const Sink<Decoded<Response>>& sink)
      : m_common(channel, sink.lifetime()), m_request(std::move(request)), m_sink(sink) {
    m_reader = (channel->core.*method)(&m_common.context, m_request, m_common.queue());
    // Comes last, since the queue's thread may run done() before the constructor returns. All
    // other members must be set by then.
    m_reader->StartCall(this);
  }

  // A stream of two messages comes through here five times: the start, two reads, the read that
  // finds the end, and the status. A start that fails goes straight on to the status.
  void done(bool ok) override {
    if (m_step == Step::finishing) return close();
    // The message is decoded here, before the next read overwrites it. The posted step uses the
    // call, so posts must run in order: the one that deletes it is posted last.
    if (m_step == Step::reading && ok) post({}, [this, value = decode(m_message)] { m_sink.add(value); });
    if (ok) {
      m_step = Step::reading;
      return m_reader->Read(&m_message, this);
    }
    m_step = Step::finishing;
    m_reader->Finish(&m_status, this);
  }

private:
  enum class Step { starting, reading, finishing };

  // An error goes out before the end, and a stream that ended well gives the end alone. Cancelling
  // also counts as an error here.
  void close() {
    post({}, [this] {
      const std::unique_ptr<StreamCall> ended(this);
      if (!m_status.ok()) m_sink.addError(m_common.errorOf(m_status));
      m_sink.close();
    });
  }

  CallContext m_common;
  Request m_request;
  Response m_message;
  grpc::Status m_status;
  Sink<Decoded<Response>> m_sink;
  Step m_step = Step::starting;
  StreamReader<Response> m_reader;
};

// The channel, method and request are captured by copy, so the stream can be listened to after the
// client is gone. Each listener starts a new StreamCall, which deletes itself.
template <class Request, class Response>
Stream<Decoded<Response>> callStream(const std::shared_ptr<CoreChannel>& channel,
                                     StreamMethod<Request, Response> method, const Request& request = {}) {
  return Stream<Decoded<Response>>([=](const Sink<Decoded<Response>>& sink) {
    new StreamCall<Request, Response>(channel, method, request, sink);
  });
}

}  // namespace vesk
