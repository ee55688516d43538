// For requests that are neither a GET nor a JSON POST: one origin after the other, without discovery or
// recovery.
#pragma once

#include "features/control_plane/data/failover.h"

namespace vesk {

struct WalkRules {
  QString method;
  // Whether a status other than 200 ends the walk.
  std::function<bool(int status)> isFinal;
  Duration stagger = 0s;  // The wait before an origin is this times its index.
  bool direct = false;    // Not through the core, even while connected.
  // A 200 that carries no JSON object is no answer: the origin counts as failed, and the next is asked.
  bool wantsObject = false;

  bool takes200(const HttpResponse& answer) const {
    return wantsObject ? objectOf(answer).has_value() : isGranted(answer);
  }
};

class OriginWalk : public Owner {
public:
  explicit OriginWalk(Container& container) : m_container(container) {}

  // The last answer, if any origin gave one. A block page is none, and so is a 200 that the rules refuse.
  // Never throws.
  Task<ApiResponse> send(ApiRequest request, WalkRules rules);

private:
  Task<HttpResponse> sendTo(const QString& origin, const ApiRequest& request, const WalkRules& rules);

  Container& m_container;
};

inline constexpr Provider<OriginWalk> originWalkProvider{"originWalkProvider"};

}  // namespace vesk
