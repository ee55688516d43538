#include "features/stats/stats_repository.h"

#include "core/localization/translations.h"

namespace vesk {

StatsFailure StatsFailure::unexpected(ErrorPtr error) {
  return StatsFailure("StatsFailure." + unexpectedText(toText(error)), Mark::unexpected, error);
}

PresentedError StatsFailure::present(const Translations& t) const {
  return {t.errors.unexpected};
}

Stream<Result<SystemInfo, StatsFailure>> StatsRepository::watchStats() const {
  return handleExceptions(m_core.watchStats(), StatsFailure::unexpected);
}

}  // namespace vesk
