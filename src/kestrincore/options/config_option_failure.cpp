#include "kestrincore/options/config_option_failure.h"

#include "core/localization/translations.h"

namespace vesk {

ConfigOptionFailure ConfigOptionFailure::unexpected(ErrorPtr error) {
  return ConfigOptionFailure("ConfigOptionFailure." + unexpectedText(toText(error)), Mark::unexpected, error);
}

ConfigOptionFailure ConfigOptionFailure::missingWarp() {
  return ConfigOptionFailure("ConfigOptionFailure.missingWarp()", Mark::expected);
}

PresentedError ConfigOptionFailure::present(const Translations& t) const {
  if (kind() == Kind::unexpected) return {t.errors.unexpected};
  return {t.pages.settings.warp.missingConfig};
}

}  // namespace vesk
