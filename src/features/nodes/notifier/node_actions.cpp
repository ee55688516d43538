/*
 * Carries out the picker's controls and tells the user the outcome in a toast. A tap goes to
 * NodeChoice, or for a locked node to the plans sheet, which the upgrade guide opens too. What
 * happens after the sheet closes depends on the view that asked.
 */
#include "features/nodes/notifier/node_actions.h"

#include "core/localization/auth_i18n.h"
#include "core/notification/in_app_notification_controller.h"
#include "features/auth/data/account_events.h"
#include "features/nodes/model/node_titles.h"

namespace vesk {

Task<void> NodeActions::tap(PlatformNode node, Origin origin) {
  if (node.locked) return offerPlans("premium_teaser", nodeTitle(node), std::move(origin));
  return m_container.get(nodeChoiceProvider).pickByHand(std::move(node));
}

Task<void> NodeActions::showUpgradeGuide(Origin origin) {
  return offerPlans("node_guide", std::nullopt, std::move(origin));
}

Task<void> NodeActions::speedTest() {
  auto& toasts = m_container.get(inAppNotificationControllerProvider);
  if (co_await settled(m_container.get(nodeLatenciesProvider).speedTest())) {
    toasts.showSuccessToast(serviceText("nsSpeedtestDoneToast"));
  } else {
    toasts.showErrorToast(serviceText("nsSpeedtestFailed"));
  }
}

Task<void> NodeActions::refresh() {
  auto& directory = m_container.get(nodeDirectoryProvider);
  auto& toasts = m_container.get(inAppNotificationControllerProvider);
  // A second press during a refresh ends silently, so one refresh does not bring two toasts.
  if (directory.refreshing().get()) co_return;
  if (co_await directory.refresh()) {
    toasts.showSuccessToast(serviceText("nsSubRefreshedToast"));
  } else {
    toasts.showErrorToast(serviceText("nsRefreshFailed"));
  }
}

// The arguments are taken by value because they must outlive the caller while the sheet is open.
Task<void> NodeActions::offerPlans(QString source, std::optional<QString> region, Origin origin) {
  const NodePickerHooks& hooks = m_container.get(nodePickerHooksProvider);
  // Without a connected sheet the user gets a hint, and none of the follow-up below runs.
  if (!hooks.showPlansSheet) {
    co_return m_container.get(inAppNotificationControllerProvider)
        .showInfoToast(serviceText("nsUpgradeUnlockDedicated"));
  }
  co_await hooks.showPlansSheet(source, region);
  // Has to come after the wait, as the view may have closed in the meantime.
  if (origin.view.ended()) co_return;
  if (origin.kind == Origin::Kind::strip) co_return m_container.get(userStatusEventsProvider).notifyRefresh();
  if (hooks.checkPendingOrder) hooks.checkPendingOrder();
  // Forced, so that a plan bought in the sheet can show in the nodes without waiting for a later
  // load.
  co_await m_container.get(nodeDirectoryProvider).load(Refresh::force);
}

}  // namespace vesk
