#include "features/auth/widget/pay_identity_gate.h"

#include "features/auth/widget/form_controls.h"
#include "features/auth/widget/recovery_sheets.h"
#include "features/control_plane/data/client_events.h"

namespace vesk {
namespace {

using Way = std::function<Task<bool>()>;

Task<void> tryWay(Container& container, QString action, Way way, Close<bool> close) {
  trackPayIdentityGate(container, action);
  if (co_await way()) close(true);
}

View payIdentityGate(Container& container, const Way& bindEmail, const Close<bool>& close) {
  const auto trying = [&container, close](const QString& action, const Way& way) -> Action {
    return [=, &container] { tryWay(container, action, way, close); };
  };
  const Way setUpCode = [&container] { return showRecoverySetupSheet(container); };
  const Way claimCode = [&container] { return showRecoveryClaimSheet(container); };
  return sheetBody(
      column(sheetHeading(icons::shield, live("payGateTitle"), live("payGateBody")),
             appButton(live("payGateBind"), trying("tap_bind", bindEmail)).fullWidth().named("payGateBind"),
             appButton(live("payGateNoMail"), trying("tap_recovery", setUpCode), AppButtonVariant::secondary)
                 .fullWidth()
                 .named("payGateNoMail"),
             textButton(live("payGateHaveCode"), trying("tap_claim", claimCode))
                 .alignSelf(Align::center)
                 .named("payGateHaveCode")));
}

}  // namespace

Task<bool> showPayIdentityGate(Container& container, std::function<Task<bool>()> onBindEmail) {
  const auto build = [&](const Close<bool>& close) { return payIdentityGate(container, onBindEmail, close); };
  co_return co_await container.get(overlaysProvider).showSheet<bool>(build, {.dragHandle = true}) == true;
}

void trackPayIdentityGate(Container& container, const QString& action) {
  container.get(clientEventsProvider).reportClientEvent({"pay_identity_gate", {{"action", action}}});
}

}  // namespace vesk
