// Keeps the current transport policy, whose revision never goes backwards, and the last receipt.
#pragma once

#include "base/clock.h"
#include "base/single_flight.h"
#include "core/preferences/preference_store.h"
#include "features/transport_policy/transport_policy.h"

namespace vesk {

class TransportPolicyStore : public Owner {
public:
  explicit TransportPolicyStore(Container& container);

  // Takes a policy from a document whose signature was verified. Gives the receipt, "rejected" for one that
  // is refused or cannot be stored; saving and reporting that is the caller's.
  Task<Json> ingestVerified(Json raw);

  // The stored policy, not validated. Throws a PolicyError while it is being written or when it is damaged.
  std::optional<Json> pending() const;

  // Throws a PolicyError when it cannot.
  Task<void> saveReceipt(Json receipt);

  qint64 nowSeconds() const { return inSeconds(m_clock.now().sinceEpoch()); }

private:
  Task<Json> ingest(Json raw);
  std::optional<Json> readablePolicy() const;
  Task<void> write(Json policy);

  Clock& m_clock;
  PreferenceStore& m_store;
  TaskQueue m_ingests{this};
  bool m_writing = false;
};

inline constexpr Provider<TransportPolicyStore> transportPolicyStoreProvider{"transportPolicyStoreProvider"};

}  // namespace vesk
