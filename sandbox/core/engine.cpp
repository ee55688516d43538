/*
 * Keeps the core's state and answers its orders. changeOptions stores the options, start checks
 * them and builds a Run from the configuration file, and stop destroys that Run; a start therefore
 * needs options first. Changes of state go through enter, which also publishes the answer to the
 * status feed, while replies that leave the state alone go through answer to the caller only.
 * fullConfig stands apart from this and adds groups and inbounds to a configuration.
 */
#include "sandbox/core/engine.h"

namespace vesk::sandbox {
namespace {

constexpr auto kPolicyImplementation = "vesk-transport-policy-v1";
constexpr auto kPolicyCapability = "vless.reality.vision.utls.v1";

// What a start answers: nothing, or the receipt of the transport policy in the options.
std::string policyReceipt(const Json& options, const std::vector<Node>& nodes) {
  const Json policy = valueAt(options, "/transport-policy", Json());
  if (!policy.is_object()) return {};
  const bool enforced = textAt(policy, "/mode") == "enforce";
  // Of three nodes with two that use Reality and Vision, an enforced policy gives matched 2 and
  // "loaded"; with no such node it gives "no_match", and any other mode gives 0 and "disabled".
  const auto matched = enforced ? std::ranges::count(nodes, true, &Node::usesRealityVision) : 0;
  const Json receipt{{"policy_id", textAt(policy, "/policy_id")},
                     {"revision", valueAt(policy, "/revision", Json())},
                     {"sha256", textAt(policy, "/sha256")},
                     {"attempt", textAt(options, "/transport-policy-attempt")},
                     {"implementation", kPolicyImplementation},
                     {"status", !enforced     ? "disabled"
                                : matched > 0 ? "loaded"
                                              : "no_match"},
                     {"matched", matched}};
  return Json{{"transport_policy_receipt", receipt}}.dump();
}

}  // namespace

kcore::CoreInfoResponse Engine::changeOptions(const std::string& json) {
  Json options = Json::parse(json, nullptr, false);
  // Options that are no object leave the earlier ones in place.
  if (!options.is_object()) return answer(kcore::ERROR_PARSING_CONFIG, "the options are not a JSON object");
  m_options = std::move(options);
  const Json description{{"implementation", kPolicyImplementation},
                         {"transport_policy_capabilities", Json::array({kPolicyCapability})}};
  return answer(kcore::EMPTY, description.dump());
}

kcore::CoreInfoResponse Engine::start(const kcore::StartRequest& request) {
  if (m_run) return answer(kcore::ALREADY_STARTED, "instance already started");
  enter(kcore::STARTING);
  // Names the step in progress, so that the catch can answer with its error: a missing file gives
  // ERROR_READING_CONFIG, a bad one ERROR_PARSING_CONFIG, and refused options START_SERVICE.
  auto stage = kcore::ERROR_READING_CONFIG;
  try {
    const QByteArray content = readFile(request.config_path());
    stage = kcore::ERROR_PARSING_CONFIG;
    const std::vector<Node> nodes = visibleNodes(parseConfig(content));
    stage = kcore::START_SERVICE;
    checkOptions();
    m_run = std::make_unique<Run>(m_outlets, nodes, m_options, request.config_name());
    m_outlets.log(Severity::info, "started with " + std::to_string(nodes.size()) + " nodes");
    return enter(kcore::STARTED, kcore::EMPTY, policyReceipt(m_options, nodes));
  } catch (const Refusal& refusal) {
    m_outlets.log(Severity::error, refusal.what());
    return enter(kcore::STOPPED, stage, refusal.what());
  }
}

kcore::CoreInfoResponse Engine::restart(const kcore::StartRequest& request) {
  // With nothing running this changes and publishes nothing, so its answer can be dropped.
  stop();
  return start(request);
}

kcore::CoreInfoResponse Engine::stop(kcore::MessageType type, const std::string& message) {
  if (!m_run) return answer(kcore::ALREADY_STOPPED, "instance already stopped");
  enter(kcore::STOPPING);
  // The run goes before STOPPED is published, so that whoever sees that state finds no run left.
  m_run.reset();
  m_outlets.log(Severity::info, "stopped");
  return enter(kcore::STOPPED, type, message);
}

Json Engine::fullConfig(Json config) const {
  Json tags = Json::array();
  for (const Node& node : visibleNodes(config)) tags.push_back(node.tag);
  const Json lowest{{"type", "urltest"}, {"tag", NodeGroup::kLowest}, {"outbounds", tags}};
  // The lowest group already has its own copy of the tags. For nodes A and B it lists A and B,
  // while select lists lowest, A and B; the outbounds then start with select and lowest.
  tags.insert(tags.begin(), NodeGroup::kLowest);
  const Json select{{"type", "selector"}, {"tag", NodeGroup::kSelect}, {"outbounds", tags}};
  config["outbounds"].insert(config["outbounds"].begin(), {select, lowest});

  // Inbounds of the subscription itself are thrown away. A port missing from the options becomes
  // null.
  config["inbounds"] = Json::array();
  for (const std::string name : {"mixed", "control"}) {
    const Json port = m_options.value(name + "-port", Json());
    config["inbounds"].push_back(
        {{"type", "mixed"}, {"tag", name}, {"listen", "127.0.0.1"}, {"listen_port", port}});
  }
  return config;
}

Run& Engine::run() {
  if (!m_run) throw Refusal("instance not started");
  return *m_run;
}

kcore::CoreInfoResponse Engine::enter(kcore::CoreStates state, kcore::MessageType type,
                                      const std::string& message) {
  // Must come first, as answer reads the state.
  m_state = state;
  kcore::CoreInfoResponse response = answer(type, message);
  m_outlets.status.publish(response);
  return response;
}

kcore::CoreInfoResponse Engine::answer(kcore::MessageType type, const std::string& message) const {
  kcore::CoreInfoResponse response;
  response.set_core_state(m_state);
  response.set_message_type(type);
  response.set_message(message);
  return response;
}

void Engine::checkOptions() const {
  // An empty object counts as not sent, since that is what m_options starts as.
  if (m_options.empty()) throw Refusal("no options were sent");
  if (valueAt(m_options, "/enable-tun", false) && !m_overlooked.contains("tun")) {
    throw Refusal("the sandbox core makes no TUN device");
  }
  const bool warp = valueAt(m_options, "/warp/enable", false) || valueAt(m_options, "/warp2/enable", false);
  if (warp && !m_overlooked.contains("warp")) throw Refusal("the sandbox core cannot route through WARP");
}

}  // namespace vesk::sandbox
