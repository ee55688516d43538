// The user's consent to the terms of WARP, and the two WARP accounts that come with it.
#pragma once

#include "kestrincore/options/config_options.h"

namespace vesk {

class WarpLicenseNotifier : public Owner {
public:
  explicit WarpLicenseNotifier(Container& container);

  bool get() const { return m_agreed.get(); }
  Observable<bool> value() const { return m_agreed; }

  // Stores the consent and generates the configurations. The consent holds even when that fails.
  Task<void> agree();

  // Has the core register or renew both accounts, and stores them. Gives the core's log; throws its error.
  Task<QString> generateWarpConfigs();

private:
  Task<QString> generate(const WarpAccountOptions* account);

  Container& m_container;
  State<bool> m_agreed;
};

inline constexpr Provider<WarpLicenseNotifier> warpLicenseNotifierProvider{"warpLicenseNotifierProvider"};

}  // namespace vesk
