#include "sandbox/service/demo_data.h"

#include "version.h"

namespace vesk::sandbox {

void addDemoData(ServiceState& state) {
  state.latestVersion = VESK_VERSION;

  Account& demo = state.accounts.create();
  demo.email = kDemoEmail;
  demo.password = kDemoPassword;
  demo.tier = "vip";
}

}  // namespace vesk::sandbox
