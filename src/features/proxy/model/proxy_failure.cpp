#include "features/proxy/model/proxy_failure.h"

#include "core/localization/translations.h"

namespace vesk {

ProxyFailure ProxyFailure::unexpected(ErrorPtr error) {
  return ProxyFailure("ProxyFailure." + unexpectedText(toText(error)), Mark::unexpected, error);
}

ProxyFailure ProxyFailure::serviceNotRunning() {
  return ProxyFailure("ProxyFailure.serviceNotRunning()", Mark::expected);
}

PresentedError ProxyFailure::present(const Translations& t) const {
  if (kind() == Kind::serviceNotRunning) return {t.errors.singbox.serviceNotRunning};
  return {t.errors.unexpected};
}

}  // namespace vesk
