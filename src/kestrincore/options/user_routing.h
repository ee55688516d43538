// The user's own routing rules, the bypass list and the landing proxy, each kept as one preference.
#pragma once

#include "core/preferences/preference.h"
#include "kestrincore/model/singbox_config_option.h"

namespace vesk {

struct CustomRule {
  QString type = "domain";
  QString target;
  QString outbound;  // "direct", "block", or anything else for the proxy.

  bool operator==(const CustomRule&) const = default;

  SingboxRule toSingboxRule() const;
};

namespace CustomRoutingStore {

extern const Preference<QList<CustomRule>> rules;
extern const Preference<QStringList> bypass;  // Host names, addresses and networks that go direct.

// The rules followed by the bypass entries, for the option "custom-rules".
Json buildCoreRulesPayload(Container& container);

}  // namespace CustomRoutingStore

namespace LandingProxyStore {

extern const Preference<SingboxLandingProxyOption> proxy;

}  // namespace LandingProxyStore

}  // namespace vesk
