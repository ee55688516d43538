/*
 * Serves the client's gRPC calls from the sandbox engine. Single-answer calls of CoreService go
 * through untimed, directly or by way of unary: admit checks the token and applies the script,
 * then the work runs on the core's thread while the handler waits. Listener calls go through
 * stream, which reads a Feed on the handler's own thread until the client cancels or the script
 * ends the stream. Failures leave inside the response, through refuse, or as a gRPC status.
 * SayHello passes admit as well but needs no engine.
 */
#include "sandbox/core/backstage.h"
#include "sandbox/core/fetch.h"
#include "sandbox/core/served_call.h"
#include "sandbox/core/services.h"

#include <hello.grpc.pb.h>
#include <kcore.grpc.pb.h>

#include <QUuid>

namespace vesk::sandbox {
namespace {

using Call = grpc::ServerContext;
using grpc::ServerWriter;
using grpc::Status;
using kcommon::Empty;
using namespace kcore;

Status statusOf(const Fault& fault) {
  // A refusal's code is a MessageType, not a gRPC status, so it must not be cast and becomes
  // UNKNOWN.
  return {fault.kind == Fault::Kind::refuse ? grpc::UNKNOWN : grpc::StatusCode(fault.code), fault.message};
}

// A refusal travels in the response where that has room for one.
template <class Response>
Status refuse(Response& response, const Fault& refusal) {
  if constexpr (std::is_same_v<Response, CoreInfoResponse>) {
    response.set_message_type(MessageType(refusal.code));
  } else if constexpr (std::is_same_v<Response, ParseResponse>) {
    response.set_response_code(kcommon::FAILED);
  } else if constexpr (std::is_same_v<Response, kcommon::Response>) {
    response.set_code(kcommon::FAILED);
  }
  // Decided at compile time for each response type: one with a message field carries the refusal
  // in an OK call, while the others turn it into a gRPC error.
  if constexpr (requires { response.message(); }) {
    response.set_message(refusal.message);
    return Status::OK;
  } else {
    return statusOf(refusal);
  }
}

Json describe(const StartRequest& request) {
  return {{"configPath", request.config_path()},
          {"configName", request.config_name()},
          {"disableMemoryLimit", request.disable_memory_limit()},
          {"delayStart", request.delay_start()}};
}

class CoreService final : public Core::Service {
public:
  explicit CoreService(Backstage& backstage) : m_backstage(backstage), m_outlets(backstage.outlets) {}

  Status Start(Call* call, const StartRequest* in, CoreInfoResponse* out) override {
    // The lambda may capture by reference, as unary returns only after the core's thread has run
    // it.
    return unary(call, "Start", describe(*in), out, [&](Engine& engine) { *out = engine.start(*in); });
  }

  Status Restart(Call* call, const StartRequest* in, CoreInfoResponse* out) override {
    return unary(call, "Restart", describe(*in), out, [&](Engine& engine) { *out = engine.restart(*in); });
  }

  Status Stop(Call* call, const Empty*, CoreInfoResponse* out) override {
    return unary(call, "Stop", {}, out, [&](Engine& engine) { *out = engine.stop(); });
  }

  Status ChangeKestrinSettings(Call* call, const ChangeKestrinSettingsRequest* in,
                               CoreInfoResponse* out) override {
    // Parsed here for the journal alone: malformed text gives a discarded value instead of an
    // exception, and the engine parses the text again and answers for the error.
    const std::string& json = in->kestrin_settings_json();
    return unary(call, "ChangeKestrinSettings", {{"options", Json::parse(json, nullptr, false)}}, out,
                 [&](Engine& engine) { *out = engine.changeOptions(json); });
  }

  Status Parse(Call* call, const ParseRequest* in, ParseResponse* out) override {
    const Json request{{"configPath", in->config_path()}, {"tempPath", in->temp_path()}};
    return unary(call, "Parse", request, out, [&](Engine& engine) {
      // Without a temporary file this shows the stored configuration as it would run. With one,
      // that file is parsed before anything is written, so refused input leaves the stored
      // configuration untouched.
      if (in->temp_path().empty()) {
        out->set_content(engine.fullConfig(parseConfig(readFile(in->config_path()))).dump(2));
      } else {
        out->set_content(parseConfig(readFile(in->temp_path())).dump(2));
        writeFile(in->config_path(), out->content());
      }
    });
  }

  Status ParseOutbounds(Call* call, const ParseOutboundsRequest* in, OutboundGroupList* out) override {
    return unary(call, "ParseOutbounds", {{"configPath", in->config_path()}}, out, [&](Engine&) {
      *out = NodeGroup(visibleNodes(parseConfig(readFile(in->config_path())))).allGroups();
    });
  }

  Status SelectOutbound(Call* call, const SelectOutboundRequest* in, kcommon::Response* out) override {
    return unary(call, "SelectOutbound", {{"groupTag", in->group_tag()}, {"outboundTag", in->outbound_tag()}},
                 out, [&](Engine& engine) { engine.run().select(in->group_tag(), in->outbound_tag()); });
  }

  Status UrlTest(Call* call, const UrlTestRequest* in, kcommon::Response* out) override {
    return unary(call, "UrlTest", {{"tag", in->tag()}}, out,
                 [&](Engine& engine) { engine.run().testDelays(in->tag()); });
  }

  Status GenerateWarpConfig(Call* call, const GenerateWarpConfigRequest* in,
                            WarpGenerationResponse* out) override {
    const Json request{{"licenseKey", in->license_key()},
                       {"accountId", in->account_id()},
                       {"accessToken", in->access_token()}};
    return unary(call, "GenerateWarpConfig", request, out, [&](Engine&) {
      // Set by the control order that allows "warp".
      if (!m_backstage.script.grantsWarp) throw Refusal("the sandbox core registers no WARP account");
      // One new id, 32 hex digits without dashes or braces, marks the account, the token and the
      // key of the same answer.
      const std::string id = QUuid::createUuid().toString(QUuid::Id128).toStdString();
      out->mutable_account()->set_account_id("account-" + id);
      out->mutable_account()->set_access_token("token-" + id);
      out->mutable_config()->set_private_key("key-" + id);
      out->mutable_config()->set_local_address_ipv4("192.0.2.2");
      out->set_log("scripted account");
    });
  }

  Status RecoverControl(Call* call, const RecoveryRequest* in, RecoveryResponse* out) override {
    const Json request{{"nodeUri", in->node_uri()},
                       {"method", in->method()},
                       {"url", in->url()},
                       {"timeoutMs", in->timeout_ms()}};
    // Made here, with untimed in place of unary, so that it spans the wait for the answer and not
    // just the start of the fetch.
    const ServedCall served(m_outlets, "RecoverControl");
    // Shared with the callback, which may still run after a cancelled call has returned.
    const auto promise = std::make_shared<std::promise<Fetched>>();
    Status sent = untimed(call, "RecoverControl", request, out, [&](Engine&) {
      fetchThrough(nodeOfLink(qt(in->node_uri())), *in, m_backstage.owner(),
                   [promise](const Fetched& answer) { promise->set_value(answer); });
    });
    if (!sent.ok()) return sent;

    std::future<Fetched> pending = promise->get_future();
    // Waits on the handler's thread in short steps, so that the core's thread stays free and a
    // cancelled call is noticed.
    while (pending.wait_for(Backstage::kPatience) != std::future_status::ready) {
      if (call->IsCancelled()) return Status::CANCELLED;
    }
    const Fetched answer = pending.get();
    if (!answer) return {grpc::UNKNOWN, answer.error()};
    *out = *answer;
    return Status::OK;
  }

  Status CoreInfoListener(Call* call, const Empty*, ServerWriter<CoreInfoResponse>* out) override {
    return stream(call, "CoreInfoListener", m_outlets.status, out);
  }

  Status LogListener(Call* call, const LogRequest* in, ServerWriter<LogMessage>* out) override {
    // Keeps messages at or above the requested level: a request for level 2 passes 2 and 3 and
    // drops 1.
    return stream(call, "LogListener", m_outlets.logs, out, {{"level", LogLevel_Name(in->level())}},
                  [in](const LogMessage& message) { return message.level() >= in->level(); });
  }

  Status OutboundsInfo(Call* call, const Empty*, ServerWriter<OutboundGroupList>* out) override {
    return stream(call, "OutboundsInfo", m_outlets.allGroups, out);
  }

  Status MainOutboundsInfo(Call* call, const Empty*, ServerWriter<OutboundGroupList>* out) override {
    return stream(call, "MainOutboundsInfo", m_outlets.mainGroups, out);
  }

  Status GetSystemInfoStream(Call* call, const Empty*, ServerWriter<SystemInfo>* out) override {
    return stream(call, "GetSystemInfoStream", m_outlets.statistics, out);
  }

private:
  template <class Response>
  Status unary(Call* call, const char* method, const Json& request, Response* response,
               const std::function<void(Engine&)>& work) {
    const ServedCall served(m_outlets, method);
    return untimed(call, method, request, response, work);
  }

  template <class Response>
  Status untimed(Call* call, const char* method, const Json& request, Response* response,
                 const std::function<void(Engine&)>& work) {
    // A fault ends the call before its work reaches the engine. Of the faults, a refusal alone may
    // travel inside the response; the rest are gRPC errors.
    if (const auto fault = m_backstage.admit(*call, method, request)) {
      return fault->kind == Fault::Kind::refuse ? refuse(*response, *fault) : statusOf(*fault);
    }
    try {
      m_backstage.withEngine(work);
      return Status::OK;
    } catch (const std::exception& error) {
      // withEngine rethrows here what the work threw on the core's thread. UNEXPECTED_ERROR shows
      // up in a CoreInfoResponse alone; refuse drops it for the other types.
      return refuse(*response,
                    {.kind = Fault::Kind::refuse, .code = UNEXPECTED_ERROR, .message = error.what()});
    }
  }

  template <class Message>
  Status stream(Call* call, const char* method, Feed<Message>& feed, ServerWriter<Message>* out,
                const Json& request = {},
                std::type_identity_t<std::function<bool(const Message&)>> wanted = {}) {
    // Both come before the journal's entry, so that a test which has seen the entry misses nothing.
    typename Feed<Message>::Reader reader(feed);
    // Endings are counted, not flagged, so one that came before this call does not end it: with 2
    // seen here, the stream ends once the count is no longer 2.
    const int endings = m_backstage.script.lastEnding(method).count;
    if (const auto fault = m_backstage.admit(*call, method, request)) return statusOf(*fault);

    while (!call->IsCancelled()) {
      // The ending is looked at only when no message came within the patience, so messages already
      // queued are written before the stream closes.
      if (const auto message = reader.next(Backstage::kPatience)) {
        if (!wanted || wanted(*message)) out->Write(*message);
      } else if (m_backstage.script.lastEnding(method).count != endings) {
        break;
      }
    }
    m_outlets.journal("streamClosed", {{"method", method}});
    // A cancelled call ends as CANCELLED even if the script ended the stream too.
    return call->IsCancelled() ? Status::CANCELLED : m_backstage.script.lastEnding(method).status;
  }

  // Both are references into the same Backstage, which must outlive the service.
  Backstage& m_backstage;
  Outlets& m_outlets;
};

class HelloService final : public hello::Hello::Service {
public:
  explicit HelloService(Backstage& backstage) : m_backstage(backstage) {}

  Status SayHello(Call* call, const hello::HelloRequest* in, hello::HelloResponse* out) override {
    const ServedCall served(m_backstage.outlets, "SayHello");
    // Even a scripted refusal becomes a gRPC status here, although the response has a message
    // field.
    if (const auto fault = m_backstage.admit(*call, "SayHello", {{"name", in->name()}}))
      return statusOf(*fault);
    out->set_message("Hello, " + in->name());
    return Status::OK;
  }

private:
  Backstage& m_backstage;
};

}  // namespace

std::unique_ptr<grpc::Service> makeCoreService(Backstage& backstage) {
  return std::make_unique<CoreService>(backstage);
}

std::unique_ptr<grpc::Service> makeHelloService(Backstage& backstage) {
  return std::make_unique<HelloService>(backstage);
}

}  // namespace vesk::sandbox
