#include "features/diagnostics/resource_telemetry.h"

#include <cmath>

#include "features/connection/model/connection_status.h"
#include "features/control_plane/data/client_events.h"
#include "kestrincore/options/config_options.h"
#include "platform/host.h"

namespace vesk {

ResourceTelemetry::ResourceTelemetry(Container& container)
    : m_container(container), m_clock(container.get(clockProvider)), m_timer(this, m_clock) {
  const State<bool>& running = container.get(serviceRunningProvider);
  running.listen(this, [this](bool connected) { follow(connected); });
  follow(running.get());
}

void ResourceTelemetry::follow(bool connected) {
  if (!connected) return m_timer.stop();
  m_previous = ProcessUsage::now();
  m_previousTime = m_clock.now();
  m_timer.start(120s, [this] {
    m_timer.repeat(900s, [this] { sample(); });
    sample();
  });
}

void ResourceTelemetry::sample() {
  const ProcessUsage usage = ProcessUsage::now();
  const ProcessUsage previous = std::exchange(m_previous, usage);
  const std::chrono::duration<double> window = m_clock.now() - std::exchange(m_previousTime, m_clock.now());

  Json detail = Json::object();
  if (usage.cpuTime && previous.cpuTime && window >= 5s) {
    detail["cpu_pct"] = std::round((*usage.cpuTime - *previous.cpuTime) / window * 1000) / 10;
  }
  if (detail.empty() && !usage.residentBytes) return;
  detail["rss_mb"] = usage.residentBytes
                         ? Json(std::llround(static_cast<double>(*usage.residentBytes) / 1024 / 1024))
                         : Json();
  detail["tun_impl"] = toText(m_container.get(ConfigOptions::tunImplementation).get());
  detail["warp"] = m_container.get(ConfigOptions::enableWarp).get();
  detail["fg"] = m_container.get(hostProvider).state().get().active;
  ClientEvents& events = m_container.get(clientEventsProvider);
  detail.update(events.sender({"ver", "build", "platform", "os"}));
  detail["win_s"] = std::llround(window.count());
  events.reportClientEvent({"resource_sample", detail});
}

}  // namespace vesk
