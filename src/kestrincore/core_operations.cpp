// What KestrinCoreService offers beside the lifecycle: groups, statistics, configurations and WARP.
#include "base/throttle.h"
#include "core/logger/logger.h"
#include "kestrincore/kestrin_core_service.h"

namespace vesk {
namespace {

constexpr Logger loggy{"KestrinCoreService"};
// The window handed to the throttle for both group streams.
constexpr Duration kGroupWindow = 2s;
constexpr Duration kSelectLimit = 5s;
constexpr Duration kParseOutboundsLimit = 10s;

// A refusal by the core becomes a failure holding the code and the message. A call that did not
// get through is different: it throws before this is reached.
CoreResult resultOf(const CoreResponse& response) {
  if (response.code == ResponseCode::ok) return {};
  return fail(concat(response.code, " ", response.message));
}

// The stream ends at once without a value or an error, so a listener need not treat a core that is
// not set up as a failure.
template <class T>
Stream<T> noGroups() {
  loggy.debug("core is not initialized, returning empty group stream");
  return Stream<T>([](const Sink<T>& sink) { sink.close(); });
}

}  // namespace

Stream<SystemInfo> KestrinCoreService::watchStats() const {
  loggy.debug("watching stats");
  // This catches only the missing client, which throws while the stream is being made. Errors of
  // the running stream go to its listener.
  try {
    return m_core.client().getSystemInfoStream();
  } catch (const StateError& error) {
    loggy.error("error watching stats: ", error.message());
    throw;
  }
}

// Gives the first group of each list, or no value for an empty list. Whether the core is set up is
// checked on this call, not when somebody listens.
Stream<std::optional<OutboundGroup>> KestrinCoreService::watchGroup() const {
  loggy.debug("watching group");
  if (!m_core.isInitialized()) return noGroups<std::optional<OutboundGroup>>();
  return throttled(m_core.client().outboundsInfo(), m_clock, kGroupWindow)
      .map([](const OutboundGroupList& groups) {
        return groups.isEmpty() ? std::nullopt : std::optional(groups.first());
      });
}

Stream<OutboundGroupList> KestrinCoreService::watchActiveGroups() {
  loggy.info("watching active groups");
  if (!m_core.isInitialized()) return noGroups<OutboundGroupList>();
  return Stream<OutboundGroupList>([this](const Sink<OutboundGroupList>& sink) {
    // The list remembered from an earlier listener goes out first, so a new one need not wait for
    // the core. Before any list has arrived it is empty.
    sink.add(OutboundGroupList(m_lastActiveGroups));
    const auto remember = [this, sink](const OutboundGroupList& groups) {
      m_lastActiveGroups = groups;
      sink.add(groups);
    };
    // The inner subscription ends with the outer listener, and its errors and its end are passed
    // on by hand, as listening here forwards nothing by itself.
    throttled(m_core.client().mainOutboundsInfo(), m_clock, kGroupWindow)
        .listen(
            sink.lifetime(), remember, [sink](const ErrorPtr& error) { sink.addError(error); },
            [sink] { sink.close(); });
  });
}

// The strings are taken by value because a coroutine may outlive its caller's arguments. A refusal
// comes back as a failed result, while a failed call is logged and thrown on.
Task<CoreResult> KestrinCoreService::selectOutbound(QString groupTag, QString outboundTag) {
  loggy.debug("selecting outbound");
  try {
    co_return resultOf(co_await m_core.client().selectOutbound(groupTag, outboundTag, kSelectLimit));
  } catch (const Error& error) {
    loggy.error("error selecting outbound: ", error.message());
    throw;
  }
}

// Unlike the selection, this has no limit, so it waits for as long as the core takes.
Task<CoreResult> KestrinCoreService::urlTest(QString tag) {
  loggy.debug("url test");
  try {
    co_return resultOf(co_await m_core.client().urlTest(tag));
  } catch (const Error& error) {
    loggy.error("error in url test: ", error.message());
    throw;
  }
}

// No value means that the core is not set up or that the call failed. An empty list is a real
// answer.
Task<std::optional<OutboundGroupList>> KestrinCoreService::parseOutbounds(QString configPath) {
  if (!m_core.isInitialized()) {
    loggy.debug("core is not initialized, cannot parse outbounds");
    co_return std::nullopt;
  }
  try {
    co_return co_await m_core.client().parseOutbounds(configPath, kParseOutboundsLimit);
  } catch (const Error& error) {
    loggy.error("error parsing outbounds offline: ", error.message());
    co_return std::nullopt;
  }
}

Task<CoreResult> KestrinCoreService::validateConfigByPath(QString configPath, QString tempPath) {
  if (m_core.isInitialized()) {
    // Only a call that fails leads on to the setup and a second try. An answer that rejects the
    // configuration is returned at once, and an error of the second try is thrown.
    const auto response = co_await settled(m_core.client().parse(configPath, tempPath));
    if (response) co_return resultOf(*response);
  }
  co_await setup();
  co_return resultOf(co_await m_core.client().parse(configPath, tempPath));
}

// Throws a StateError before the first setup, since it does not check for one. The content is
// taken only when the code is ok.
Task<Result<QString, QString>> KestrinCoreService::generateFullConfigByPath(QString configPath) {
  const CoreResponse response = co_await m_core.client().parse(configPath);
  co_return resultOf(response).map([&] { return response.content; });
}

Task<WarpResponse> KestrinCoreService::generateWarpConfig(WarpRequest request) {
  loggy.debug("generating warp config");
  co_return co_await m_core.client().generateWarpConfig(request);
}

}  // namespace vesk
