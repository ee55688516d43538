/*
 * Ties a client container to a sandbox service and decides when the client's time moves. start()
 * gives the client the service's deployment and a tracing transport, which reports whether all
 * open requests are held. runUntil() moves the clock to the next alarm only while
 * isWaitingForTime() finds nothing else in progress; run() and runFor() rest on it.
 */
#include "support/linux/service_fixture.h"

#include "base/worker.h"
#include "sandbox/service/demo_data.h"
#include "support/event_details.h"
#include "support/tracing_transport.h"

namespace vesk {

void ServiceFixture::start(TestFolder folder) {
  client = std::make_unique<TestContainer>(std::move(folder));
  client->deployment = Deployment::parse(encodeJson(service.deployment()));
  const auto transport = std::make_shared<TracingTransport>(*client);
  client->override(httpTransportProvider, transport);
  // Not an owner: the pointer belongs to the current client and is replaced with each start.
  m_transport = transport.get();
}

void ServiceFixture::restart() {
  // Copied first, since the reset destroys the container that holds it. The old client must be
  // gone before a new one opens the same data.
  const TestFolder folder = client->folder;
  client.reset();
  start(folder);
}

bool ServiceFixture::isWaitingForTime() {
  settle();
  return preferences().isSaved() && !Worker::isAnyRunning() && m_transport->isAllHeld(service);
}

bool ServiceFixture::runUntil(const std::function<bool()>& condition) {
  return eventually([&] {
    // Settling may itself have fulfilled the condition, so it is asked again before any time
    // passes. With no alarm pending, the clock moves by zero.
    if (isWaitingForTime() && !condition())
      client->clock.advance(client->clock.untilNextAlarm().value_or(0s));
    return condition();
  });
}

void ServiceFixture::runFor(Duration span) {
  run(client->clock.delay(span));
}

void ServiceFixture::startNodes(int count) {
  service.state()->fleet.start(count);
  // Read again, because the client was given its deployment before these nodes were started.
  client->deployment = Deployment::parse(encodeJson(service.deployment()));
}

void ServiceFixture::signInAsDemo() {
  const QString deviceId = "0123456789abcdef0123456789abcdef";
  // The service's state is held only inside this lambda and not across the wait below.
  const QString token = [&] {
    const auto state = service.state();
    sandbox::Account& demo = *state->accounts.withEmail(sandbox::kDemoEmail);
    state->accounts.attachDevice(demo, deviceId);
    return state->accounts.issueToken(demo);
  }();
  preferences().setString("vesk_device_id", deviceId);
  await(session().saveAuth(token, sandbox::kDemoEmail));
}

void ServiceFixture::answer(const QString& path, const sandbox::Response& response, int times) {
  service.clearScripts();
  service.script({.path = path, .response = response, .times = times});
}

QStringList ServiceFixture::sitesAsked(const QString& path) const {
  QStringList sites;
  for (const sandbox::Request& request : service.journal(path)) sites.append(request.site);
  return sites;
}

QList<Json> ServiceFixture::events(const QString& name) {
  QList<Json> found = service.state()->clientEvents;
  // Filters a copy, so the service's own record stays complete for later calls.
  found.removeIf([&](const Json& event) { return looseField<QString>(event, "event") != name; });
  for (const Json& event : found) EXPECT_TRUE(keepsDetailOrder(name, field(event, "detail")));
  return found;
}

}  // namespace vesk
