/*
 * Changes nothing and returns false, which tells the caller that no proxy was set.
 */
#include "sandbox/core/system_proxy.h"

namespace vesk::sandbox {

bool setSystemProxy(std::optional<int>) {
  return false;
}

}  // namespace vesk::sandbox
