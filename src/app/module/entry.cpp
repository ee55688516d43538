#include "app/module/module.h"
#include "platform/host.h"

extern "C" Q_DECL_EXPORT const VeskModule* veskModuleEntry(const VeskHost* host) {
  return vesk::attachModule(*host, [](vesk::Container& container) -> vesk::Task<void> {
    container.get(vesk::hostProvider).show();
    co_return;
  });
}
