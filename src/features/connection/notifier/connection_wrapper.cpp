#include "features/connection/notifier/connection_wrapper.h"

#include "core/localization/translations.h"
#include "core/logger/logger.h"
#include "core/notification/in_app_notification_controller.h"
#include "core/preferences/general_preferences.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/profile/notifier/active_profile.h"
#include "features/settings/notifier/config_option_notifier.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ConnectionWrapperState"};

}  // namespace

ConnectionWrapper::ConnectionWrapper(Container& container)
    : m_container(container), m_connection(container.get(connectionNotifierProvider)) {
  container.get(configOptionNotifierProvider).reconnectRequests().listen(this, [this](auto) {
    reconnectForOptions();
  });
  if (container.get(Preferences::connectOnStart).get()) connectOnStart();
}

Task<void> ConnectionWrapper::connectOnStart() {
  try {
    if (!co_await m_container.get(activeProfileProvider).future()) co_return;
    loggy.debug("connect-on-start enabled — auto-connecting");
    co_await m_connection.mayConnect();
  } catch (const std::exception&) {
    loggy.warning("connect-on-start failed", std::current_exception());
  }
}

Task<void> ConnectionWrapper::reconnectForOptions() {
  m_container.get(inAppNotificationControllerProvider).showInfoToast(t().connection.reconnectMsg);
  co_await m_connection.reconnect(co_await m_container.get(activeProfileProvider).future());
}

}  // namespace vesk
