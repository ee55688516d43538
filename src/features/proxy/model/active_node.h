// Which node carries the traffic, in the terms that reports to the service use. What is unknown is none.
#pragma once

#include "base/async_value.h"
#include "kestrincore/model/outbound.h"

namespace vesk {

struct ActiveNode {
  static ActiveNode of(const AsyncValue<OutboundInfo>& active);

  // "node", "host", "nid" and "pick", as far as they are known.
  Json toDetail() const;

  std::optional<QString> name;
  std::optional<QString> host;
  std::optional<QString> nid;
  std::optional<QString> pick;
  std::optional<int> rtt;
  std::optional<qint64> advertisedMbps;
};

// The speed that the service advertises in a node's tag.
std::optional<qint64> advertisedMbpsOf(const QString& tag);

}  // namespace vesk
