#include "kestrincore/model/connection_failure.h"

#include "base/text.h"
#include "core/localization/translations.h"

namespace vesk {
namespace {

bool mentions(const QString& text, const char* marker) {
  return text.contains(marker, Qt::CaseInsensitive);
}

}  // namespace

ConnectionFailure::ConnectionFailure(Kind kind, const QString& text, std::optional<QString> detail,
                                     ErrorPtr error)
    : Failure("ConnectionFailure." + text,
              kind == Kind::unexpected ? Mark::unexpected : Mark::expectedMeasured, std::move(error)),
      m_kind(kind),
      m_detail(std::move(detail)) {}

ConnectionFailure ConnectionFailure::unexpected(ErrorPtr error) {
  const auto detail = error ? std::optional(toText(error)) : std::nullopt;
  return {Kind::unexpected, unexpectedText(toText(detail)), detail, error};
}

ConnectionFailure ConnectionFailure::unexpected(const QString& error) {
  return unexpected(std::make_exception_ptr(Error(error)));
}

ConnectionFailure ConnectionFailure::missingVpnPermission(std::optional<QString> message) {
  return {Kind::missingVpnPermission, concat("missingVpnPermission(message: ", message, ")"), message};
}

ConnectionFailure ConnectionFailure::missingNotificationPermission(std::optional<QString> message) {
  return {Kind::missingNotificationPermission,
          concat("missingNotificationPermission(message: ", message, ")"), message};
}

ConnectionFailure ConnectionFailure::invalidConfigOption(const ConfigOptionFailure& failure) {
  ConnectionFailure result(Kind::invalidConfigOption,
                           concat("invalidConfigOption(message: null, configOptionFailure: ", failure, ")"));
  result.m_optionFailure = failure;
  return result;
}

ConnectionFailure ConnectionFailure::invalidConfig(std::optional<QString> message) {
  return {Kind::invalidConfig, concat("invalidConfig(message: ", message, ")"), message};
}

ConnectionFailure ConnectionFailure::missingWarpLicense() {
  return {Kind::missingWarpLicense, "missiingWarpLicense()"};  // The service knows it by this spelling.
}

PresentedError ConnectionFailure::present(const Translations& t) const {
  switch (m_kind) {
    case Kind::unexpected: break;
    case Kind::missingVpnPermission: return {t.errors.connectivity.missingVpnPermission, m_detail};
    case Kind::missingNotificationPermission:
      return {t.errors.connectivity.missingNotificationPermission, m_detail};
    case Kind::invalidConfigOption: return m_optionFailure->present(t);
    case Kind::invalidConfig: return {t.errors.singbox.invalidConfig, m_detail};
    case Kind::missingWarpLicense:
      return {t.errors.warp.missingLicense, QString(t.errors.warp.missingLicenseMsg)};
  }
  return {t.errors.connectivity.unexpected, m_detail};
}

bool isRootTunError(const QString& text) {
  return mentions(text, "root:") || mentions(text, "vesktun");
}

bool isVpnPermissionError(const QString& text) {
  return !isRootTunError(text) && mentions(text, "permission denied") &&
         (mentions(text, "tun") || mentions(text, "vpn") || mentions(text, "interface"));
}

bool isMacosTunAuthCancelled(const QString& text) {
  return mentions(text, "macos_admin_auth_cancelled");
}

bool isRootSuDeniedError(const QString& text) {
  return mentions(text, "su_denied");
}

bool isBgCoreTimeout(const QString& text) {
  return text.contains("bg_core_timeout");
}

}  // namespace vesk
