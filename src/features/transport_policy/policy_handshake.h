// Hands the stored transport policy to the core before each start, and records whether the core applied it.
// A policy that cannot be used never blocks a start.
#pragma once

#include "features/transport_policy/transport_policy_store.h"
#include "kestrincore/core_hooks.h"

namespace vesk {

class PolicyHandshake : public Owner, public StartHandshake {
public:
  explicit PolicyHandshake(Container& container);

  Task<Result<void, QString>> prepare(CoreClient client, Json baseOptions) override;
  Task<void> conclude(QString message, bool accepted) override;

private:
  struct Prepared {
    Json policy;
    QString attempt;
  };

  Task<std::optional<Json>> pendingPolicy();
  Task<void> offer(CoreClient client, Json options, Json policy, QString coreInfo);
  Task<void> record(Json receipt);

  Container& m_container;
  TransportPolicyStore& m_store;
  std::optional<Prepared> m_prepared;
};

inline constexpr Provider<PolicyHandshake> policyHandshakeProvider{"policyHandshakeProvider"};

}  // namespace vesk
