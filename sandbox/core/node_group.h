// The group "select", its nested group "lowest", and what is known of each node.
#pragma once

#include "sandbox/core/config.h"

#include <kcore.pb.h>

namespace vesk::sandbox {

class NodeGroup {
public:
  static constexpr auto kSelect = "select";
  static constexpr auto kLowest = "lowest";
  static constexpr int kFailedDelay = 65535;

  explicit NodeGroup(std::vector<Node> nodes);  // At least one.

  const std::vector<Node>& nodes() const { return m_nodes; }
  size_t activeIndex() const;

  // Throws Refusal for an unknown group or member.
  void select(const std::string& group, const std::string& member);

  // The nodes that a tag stands for; the empty tag is the node in use. Throws Refusal for an unknown one.
  std::vector<size_t> indicesOf(const std::string& tag) const;

  void setDelay(size_t index, int milliseconds);
  void countBytes(size_t index, qint64 up, qint64 down);

  kcore::OutboundGroupList allGroups() const;

  // "select" with nothing but its selected member.
  kcore::OutboundGroupList mainGroups() const;

private:
  size_t lowestIndex() const;
  kcore::OutboundGroup group(const std::string& tag, const std::string& selected) const;

  std::vector<Node> m_nodes;
  std::vector<kcore::OutboundInfo> m_records;
  std::string m_selected = kLowest;
};

void setToNow(google::protobuf::Timestamp& time);

}  // namespace vesk::sandbox
