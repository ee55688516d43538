// A second way to learn of a release, for when the service's API cannot be reached: a feed on the download
// host.
#pragma once

#include "base/container.h"
#include "base/task.h"
#include "features/app_update/model/update_offer.h"

namespace vesk {

class AppcastPrompter : public Owner {
public:
  explicit AppcastPrompter(Container& container) : m_container(container) {}

  // The release to prompt for now. One that is not forced rests for three days after a prompt. Never throws.
  Task<std::optional<UpdateOffer>> check();
  void saveLastAlerted();

private:
  Container& m_container;
};

inline constexpr Provider<AppcastPrompter> upgraderProvider{"upgraderProvider"};

}  // namespace vesk
