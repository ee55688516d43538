// The core's traffic figures, with errors as failure values.
#pragma once

#include "core/model/failure.h"
#include "kestrincore/kestrin_core_service.h"

namespace vesk {

class StatsFailure : public Failure {
public:
  static StatsFailure unexpected(ErrorPtr error);

  PresentedError present(const Translations& t) const override;

private:
  using Failure::Failure;
};

class StatsRepository {
public:
  explicit StatsRepository(Container& container) : m_core(container.get(kestrinCoreServiceProvider)) {}

  Stream<Result<SystemInfo, StatsFailure>> watchStats() const;

private:
  KestrinCoreService& m_core;
};

inline constexpr Provider<StatsRepository> statsRepositoryProvider{"statsRepositoryProvider"};

}  // namespace vesk
