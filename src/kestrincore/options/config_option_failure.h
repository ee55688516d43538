// Why the option record could not be built.
#pragma once

#include "core/model/failure.h"

namespace vesk {

class ConfigOptionFailure : public Failure {
public:
  enum class Kind { unexpected, missingWarp };

  static ConfigOptionFailure unexpected(ErrorPtr error);
  static ConfigOptionFailure missingWarp();

  Kind kind() const { return mark() == Mark::unexpected ? Kind::unexpected : Kind::missingWarp; }
  PresentedError present(const Translations& t) const override;

  bool operator==(const ConfigOptionFailure& other) const { return message() == other.message(); }

private:
  using Failure::Failure;
};

}  // namespace vesk
