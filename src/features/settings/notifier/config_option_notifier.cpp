#include "features/settings/notifier/config_option_notifier.h"

#include "features/connection/data/connection_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "features/settings/data/config_option_repository.h"

namespace vesk {

ConfigOptionNotifier::ConfigOptionNotifier(Container& container)
    : m_container(container), m_timer(this, container.get(clockProvider)) {
  container.get(ConfigOptions::singboxConfigOptions).listen(this, [this] {
    m_changed = true;
    compareSoon();
  });
  container.get(serviceRunningProvider).listen(this, [this] { compareSoon(); });
}

void ConfigOptionNotifier::compareSoon() {
  if (m_changed && !m_timer.isActive()) m_timer.start(100ms, [this] { compare(); });
}

void ConfigOptionNotifier::compare() {
  if (!m_container.get(serviceRunningProvider).get()) return;
  const auto profile = m_container.get(activeProfileProvider).profile().get();
  const auto wanted = m_container.get(configOptionRepositoryProvider)
                          .fullOptionsOverrided(profile ? profile->profileOverride : std::nullopt);
  m_changed = !wanted || *wanted != m_container.get(connectionRepositoryProvider).lastAppliedOptions();
  if (m_changed) m_requests.add();
}

}  // namespace vesk
