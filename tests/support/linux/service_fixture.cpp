#include "support/linux/service_fixture.h"

#include "core/model/http_error.h"
#include "core/network/http_transport.h"
#include "sandbox/service/demo_data.h"

namespace vesk {

// Labels each request, so that the sandbox can tell which of the open ones it holds.
class TracingTransport : public HttpTransport {
public:
  using HttpTransport::HttpTransport;

  Task<HttpResponse> send(HttpRequest request) override {
    static int lastTrace = 0;
    const QString trace = QString::number(++lastTrace);
    request.headers.append({sandbox::kTraceHeader, trace});
    open.insert(trace);
    const Finally close([&] { open.remove(trace); });
    if (!request.url.host().startsWith("127."))
      throw HttpClientError(HttpClientError::Kind::connectionError, "Beyond loopback");
    co_return co_await HttpTransport::send(request);
  }

  QSet<QString> open;
};

void ServiceFixture::start(TestFolder folder) {
  client = std::make_unique<TestContainer>(std::move(folder));
  client->deployment = Deployment::parse(encodeJson(service.deployment()));
  const auto transport = std::make_shared<TracingTransport>(*client);
  client->override(httpTransportProvider, transport);
  m_transport = transport.get();
}

void ServiceFixture::restart() {
  const TestFolder folder = client->folder;
  client.reset();
  start(folder);
}

bool ServiceFixture::isWaitingForTime() {
  settle();
  return preferences().isSaved() && std::ranges::all_of(m_transport->open, [this](const QString& trace) {
           return service.isHolding(trace);
         });
}

bool ServiceFixture::runUntil(const std::function<bool()>& condition) {
  return eventually([&] {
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
  client->deployment = Deployment::parse(encodeJson(service.deployment()));
}

void ServiceFixture::signInAsDemo() {
  const QString deviceId = "0123456789abcdef0123456789abcdef";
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
  found.removeIf([&](const Json& event) { return looseField<QString>(event, "event") != name; });
  return found;
}

}  // namespace vesk
