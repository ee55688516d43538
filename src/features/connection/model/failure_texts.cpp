#include "features/connection/model/failure_texts.h"

#include "core/localization/auth_i18n.h"
#include "core/localization/translations.h"

namespace vesk {

using Kind = ConnectionFailure::Kind;

// The core reports most problems as text, so they are told apart by markers in it.
ConnectionErrorTexts friendlyConnError(const ConnectionFailure& failure, bool rootMode) {
  const QString text = failure.message().toLower();
  const bool lacksVpnPermission = failure.kind() == Kind::missingVpnPermission || isVpnPermissionError(text);

  if (isRootTunError(text) ||
      (rootMode && (lacksVpnPermission || text.contains("tun") || text.contains("permission denied")))) {
    if (isRootSuDeniedError(text))
      return {"root_tun_failed", serviceText("connRootSuTitle"), serviceText("connRootSuMsg")};
    return {"root_tun_failed", serviceText("connRootTunTitle"), serviceText("connRootTunMsg")};
  }
  if (lacksVpnPermission)
    return {"vpn_permission", serviceText("connVpnPermTitle"), serviceText("connVpnPermMsg")};
  if (isMacosTunAuthCancelled(text)) {
    return {kTunCancelledHint, serviceTextOr("connMacTunCancelTitle", "TUN Cancelled"),
            serviceTextOr("connMacTunCancelMsg", "Switched back to System Proxy.")};
  }
  if (text.contains("networksetup") && text.contains("exit status 14")) {
    return {"macos_admin", serviceText("connMacAdminTitle"), serviceText("connMacAdminMsg")};
  }
  if (failure.kind() == Kind::invalidConfig || failure.kind() == Kind::unexpected) {
    return {"generic_retry", serviceText("connFailedTitle"), serviceText("connGenericRetryMsg")};
  }
  if (failure.kind() == Kind::missingNotificationPermission) {
    return {"notification_permission", serviceText("connNotifPermTitle"), serviceText("connNotifPermMsg")};
  }

  const PresentedError own = failure.present(t());
  if (own.message) return {"passthrough", own.type, *own.message};
  return {"passthrough", serviceText("connFailedTitle"), own.type};
}

FailureSummary failureKindAndErr(const ConnectionFailure& failure) {
  const QString text = failure.message();
  switch (failure.kind()) {
    case Kind::missingWarpLicense: return {"missing_warp_license", text};
    case Kind::invalidConfig: return {"invalid_config", failure.detail().value_or(text)};
    case Kind::invalidConfigOption: return {"invalid_config_option", text};
    case Kind::missingNotificationPermission: return {"missing_notification_permission", text};
    case Kind::missingVpnPermission: return {"missing_vpn_permission", "tun/vpn permission denied"};
    case Kind::unexpected: break;
  }
  return {"unexpected", failure.detail().value_or(text)};
}

}  // namespace vesk
