#include "features/profile/notifier/active_profile.h"

#include "core/deployment/deployment.h"
#include "core/logger/logger.h"
#include "features/profile/data/profile_dao.h"
#include "features/profile/data/profile_mapper.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ActiveProfile"};

}  // namespace

ActiveProfile::ActiveProfile(Container& container)
    : m_dao(container.get(profileDataSourceProvider)),
      m_serviceDomain(container.get(deploymentProvider).serviceDomain) {
  loggy.debug("watching active profile");
  m_dao.watchActiveProfile()
      .map([this](const ProfileDao::Row& row) { return toValue(row); })
      .listen(
          this, [this](const Value& profile) { m_state.set(profile); },
          [this](const ErrorPtr& error) { m_state.set(AsyncValue<Value>::failed(error)); });
}

Task<ActiveProfile::Value> ActiveProfile::future() {
  co_return toValue(co_await m_dao.getActive());
}

ActiveProfile::Value ActiveProfile::toValue(const std::optional<ProfileEntry>& row) const {
  return row ? Value(toEntity(*row, m_serviceDomain)) : std::nullopt;
}

}  // namespace vesk
