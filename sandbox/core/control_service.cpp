/*
 * Lets a test steer the core over gRPC with JSON orders. Give checks the token, then parses and
 * obeys the order on the core's thread; an exception thrown there comes back through withEngine
 * and becomes INVALID_ARGUMENT with its text. Orders either change the script that later calls
 * meet, or act on the engine, its run or the log at once.
 */
#include "sandbox/core/backstage.h"
#include "sandbox/core/services.h"

#include <control.grpc.pb.h>

namespace vesk::sandbox {
namespace {

Fault faultOf(const Json& order) {
  // An unknown kind makes at() throw, which Give reports to the caller.
  static const std::map<std::string, Fault::Kind> kKinds{{"refuse", Fault::Kind::refuse},
                                                         {"error", Fault::Kind::error},
                                                         {"hang", Fault::Kind::hang},
                                                         {"drop", Fault::Kind::drop}};
  return {.method = textAt(order, "/method"),
          .kind = kKinds.at(textAt(order, "/kind")),
          .code = order.value("code", 0),
          .message = textAt(order, "/message"),
          .after = order.value("after", 0),
          .times = order.value("times", 1)};
}

class ControlService final : public sandbox_core::Control::Service {
public:
  explicit ControlService(Backstage& backstage) : m_backstage(backstage) {}

  grpc::Status Give(grpc::ServerContext* call, const sandbox_core::Order* order,
                    sandbox_core::Done*) override {
    // Checked directly and not through admit, so orders stay out of the journal and no scripted
    // fault can block them.
    if (!m_backstage.hasToken(*call)) return {grpc::UNAUTHENTICATED, "invalid token"};
    try {
      m_backstage.withEngine([&](Engine& engine) { obey(Json::parse(order->json()), engine); });
      return grpc::Status::OK;
    } catch (const std::exception& error) {
      return {grpc::INVALID_ARGUMENT, error.what()};
    }
  }

private:
  void obey(const Json& order, Engine& engine) {
    Script& script = m_backstage.script;
    const std::string name = textAt(order, "/order");
    const std::string message = textAt(order, "/message");
    // Unlike textAt, value() throws when the field holds a value of the wrong kind, such as a
    // text, so that order is turned down.
    const int code = order.value("code", 0);

    if (name == "fault") return script.add(faultOf(order));
    if (name == "clear") return script.clear();
    if (name == "endStreams")
      return script.endStreams(textAt(order, "/method"), {grpc::StatusCode(code), message});
    if (name == "traffic") return engine.run().addTraffic({order.value("up", 0LL), order.value("down", 0LL)});
    if (name == "count") return engine.run().countTraffic({order.value("up", 0LL), order.value("down", 0LL)});
    if (name == "log") return m_backstage.outlets.log(Severity(order.value("level", 0)), message);
    if (name == "crash") return void(engine.stop(kcore::MessageType(code), message));
    if (name != "allow") throw Refusal("unknown order: " + name);
    engine.overlook(textAt(order, "/option"));
    // Warp takes two permissions: the engine's to start with it enabled, and the script's for
    // GenerateWarpConfig to hand out an account.
    if (textAt(order, "/option") == "warp") script.grantsWarp = true;
  }

  Backstage& m_backstage;
};

}  // namespace

std::unique_ptr<grpc::Service> makeControlService(Backstage& backstage) {
  return std::make_unique<ControlService>(backstage);
}

}  // namespace vesk::sandbox
