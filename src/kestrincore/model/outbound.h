// The core's nodes and groups of nodes.
#pragma once

#include "base/date_time.h"
#include "base/json.h"

namespace vesk {

// A delay of this many milliseconds or more stands for a node that did not answer; one below 1 for no test.
inline constexpr int kTimedOutDelay = 65000;

inline bool isMeasuredDelay(int delay) {
  return delay > 0 && delay < kTimedOutDelay;
}

// Where a node's traffic leaves.
struct IpInfo {
  QString ip;
  QString countryCode;
  QString region;
  QString city;
  int asn = 0;
  QString org;
  double latitude = 0;
  double longitude = 0;
  QString postalCode;

  bool operator==(const IpInfo&) const = default;
};

// A node, or a nested group.
struct OutboundInfo {
  QString tag;
  QString type;
  std::optional<DateTime> urlTestTime;
  int urlTestDelay = 0;
  IpInfo ipinfo;
  bool isSelected = false;
  bool isGroup = false;
  bool isSecure = false;
  bool isVisible = false;
  int port = 0;
  QString host;
  QString tagDisplay;
  QString groupSelectedTag;
  QString groupSelectedTagDisplay;
  qint64 upload = 0;
  qint64 download = 0;

  bool operator==(const OutboundInfo&) const = default;
};

struct OutboundGroup {
  QString tag;
  QString type;
  QString selected;
  bool selectable = false;
  bool isExpand = false;
  QList<OutboundInfo> items;

  bool operator==(const OutboundGroup&) const = default;

  // The proto3 JSON form of the core's message. Reading throws a FormatError.
  Json toJson() const;
  static OutboundGroup fromJson(const Json& json);
};

using OutboundGroupList = QList<OutboundGroup>;

// Reachable before unreachable, then IPv6-only lines last, then by tier, then by delay. `nodes` is not empty.
OutboundInfo bestNodeOf(const QList<OutboundInfo>& nodes);

}  // namespace vesk
