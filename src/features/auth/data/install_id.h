// The random name of this installation, made on first use.
#pragma once

#include "base/container.h"

namespace vesk {

QString getInstallId(Container& container);

}  // namespace vesk
