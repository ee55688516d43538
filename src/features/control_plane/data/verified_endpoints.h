// Stores what a verified document says, if it is newer than the last one.
#pragma once

#include "base/container.h"
#include "base/json.h"
#include "base/single_flight.h"

namespace vesk {

class PreferenceStore;

enum class DocumentOutcome { rejected, notNewer, applied };

class VerifiedEndpoints : public Owner {
public:
  explicit VerifiedEndpoints(Container& container);

  // The payload must have passed the checks of signed_config.h. Never fails.
  Task<DocumentOutcome> cacheVerifiedEndpoints(Json payload);

private:
  Task<DocumentOutcome> apply(Json payload);
  Task<bool> storeTransportPolicy(Json policy);

  Container& m_container;
  PreferenceStore& m_store;
  // One at a time, or an older document could pass the age check and be written after a newer one.
  TaskQueue m_documents{this};
};

inline constexpr Provider<VerifiedEndpoints> verifiedEndpointsProvider{"verifiedEndpointsProvider"};

}  // namespace vesk
