// Why the core's nodes could not be listed, selected or tested.
#pragma once

#include "core/model/failure.h"

namespace vesk {

class ProxyFailure : public Failure {
public:
  enum class Kind { unexpected, serviceNotRunning };

  static ProxyFailure unexpected(ErrorPtr error);
  static ProxyFailure serviceNotRunning();

  Kind kind() const { return error() ? Kind::unexpected : Kind::serviceNotRunning; }
  PresentedError present(const Translations& t) const override;

  bool operator==(const ProxyFailure& other) const { return message() == other.message(); }

private:
  using Failure::Failure;
};

}  // namespace vesk
