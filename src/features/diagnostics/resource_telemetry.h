// Reports what the client costs while connected: two minutes in, and then every quarter of an hour.
#pragma once

#include "base/timer.h"
#include "platform/process_usage.h"

namespace vesk {

class ResourceTelemetry : public Owner {
public:
  explicit ResourceTelemetry(Container& container);

private:
  void follow(bool connected);
  void sample();

  Container& m_container;
  Clock& m_clock;
  Timer m_timer;
  ProcessUsage m_previous;
  DateTime m_previousTime;
};

inline constexpr Provider<ResourceTelemetry> resourceTelemetryProvider{"resourceTelemetryProvider"};

}  // namespace vesk
