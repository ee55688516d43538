/*
 * Builds the failure for an unexpected error, with the error's text in its message, and shows the
 * user only a general text.
 */
#include "features/app_update/model/app_update_state.h"

#include "base/text.h"
#include "core/localization/translations.h"

namespace vesk {

AppUpdateFailure AppUpdateFailure::unexpected(ErrorPtr error) {
  return AppUpdateFailure("AppUpdateFailure." + unexpectedText(toText(error)), Mark::unexpected, error);
}

PresentedError AppUpdateFailure::present(const Translations& t) const {
  return {t.errors.unexpected};
}

}  // namespace vesk
