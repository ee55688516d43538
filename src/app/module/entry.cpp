#include "app/bootstrap.h"
#include "app/module/module.h"
#include "core/model/environment.h"

extern "C" Q_DECL_EXPORT const VeskModule* veskModuleEntry(const VeskHost* host) {
  return vesk::attachModule(*host, [](vesk::Container& container) {
    container.overrideValue(vesk::environmentProvider, vesk::Environment::prod);
    return vesk::lazyBootstrap(container);
  });
}
