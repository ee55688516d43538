/*
 * Keeps one record per node, at the same index as the node, and builds the group messages from
 * them. The selection is stored as a tag, either a node's own or "lowest", and "lowest" is worked
 * out from the delays at each use. A new delay can therefore change the active node without any
 * call to select().
 */
#include "sandbox/core/node_group.h"

#include "sandbox/core/sockets.h"

#include <QDateTime>
#include <numeric>

namespace vesk::sandbox {

NodeGroup::NodeGroup(std::vector<Node> nodes) : m_nodes(std::move(nodes)) {
  for (const Node& node : m_nodes) {
    kcore::OutboundInfo& record = m_records.emplace_back();
    record.set_tag(node.tag);
    // The display name is what stands before the first "§": "Paris § 12" shows as "Paris". A tag
    // without the sign is shown whole.
    record.set_tag_display(qt(node.tag).section("§", 0, 0).trimmed().toStdString());
    record.set_type(node.type);
    record.set_host(node.host);
    record.set_port(node.port);
    record.set_is_visible(true);
  }
}

size_t NodeGroup::activeIndex() const {
  // A stored node tag was checked by select() and the node list does not change afterwards, so an
  // unknown tag cannot turn up here.
  return m_selected == kLowest ? lowestIndex() : indicesOf(m_selected).front();
}

void NodeGroup::select(const std::string& group, const std::string& member) {
  if (group != kSelect) throw Refusal("selector not found: " + group);
  if (member != kLowest && std::ranges::find(m_nodes, member, &Node::tag) == m_nodes.end()) {
    throw Refusal("outbound not found in selector: " + member);
  }
  m_selected = member;
}

std::vector<size_t> NodeGroup::indicesOf(const std::string& tag) const {
  if (tag.empty()) return {activeIndex()};
  // Here "lowest" means all nodes and not the fastest one, since the fastest is only known once
  // the others have been measured too.
  if (tag == kSelect || tag == kLowest) {
    std::vector<size_t> all(m_nodes.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
  }
  // If two nodes share a tag, the first one is found.
  const auto node = std::ranges::find(m_nodes, tag, &Node::tag);
  if (node == m_nodes.end()) throw Refusal("outbound not found: " + tag);
  return {size_t(node - m_nodes.begin())};
}

void NodeGroup::setDelay(size_t index, int milliseconds) {
  m_records[index].set_url_test_delay(milliseconds);
  setToNow(*m_records[index].mutable_url_test_time());
}

void NodeGroup::countBytes(size_t index, qint64 up, qint64 down) {
  kcore::OutboundInfo& record = m_records[index];
  record.set_upload(record.upload() + up);
  record.set_download(record.download() + down);
}

kcore::OutboundGroupList NodeGroup::allGroups() const {
  kcore::OutboundGroupList list;
  *list.add_items() = group(kSelect, m_selected);
  *list.add_items() = group(kLowest, m_nodes[lowestIndex()].tag);
  return list;
}

kcore::OutboundGroupList NodeGroup::mainGroups() const {
  kcore::OutboundGroupList list;
  *list.add_items() = group(kSelect, m_selected);
  auto& members = *list.mutable_items(0)->mutable_items();
  // With "lowest" selected among two nodes, the group has three entries, and only the nested
  // group's entry is left.
  members.erase(
      std::remove_if(members.begin(), members.end(), [](const auto& it) { return !it.is_selected(); }),
      members.end());
  return list;
}

// Measured nodes first, then untested ones, then failed ones, then entries that only carry information.
size_t NodeGroup::lowestIndex() const {
  // The smallest rank wins: delays of 120, 0 (untested) and 65535 (failed) rank as 120, 65534 and
  // 65535, and a placeholder as 65536 whatever its delay. Among equals the earliest node wins, so
  // before any test it is the first that is not a placeholder.
  const auto rank = [](const kcore::OutboundInfo& record) {
    if (isPlaceholder(qt(record.host()))) return kFailedDelay + 1;
    return record.url_test_delay() == 0 ? kFailedDelay - 1 : record.url_test_delay();
  };
  return std::ranges::min_element(m_records, {}, rank) - m_records.begin();
}

kcore::OutboundGroup NodeGroup::group(const std::string& tag, const std::string& selected) const {
  kcore::OutboundGroup result;
  result.set_tag(tag);
  result.set_type(tag == kSelect ? "selector" : "urltest");
  result.set_selected(selected);
  result.set_selectable(tag == kSelect);
  if (tag == kSelect) {
    // The nested group has no record of its own, so its entry borrows the delay and the name of
    // its fastest node.
    const kcore::OutboundInfo& fastest = m_records[lowestIndex()];
    kcore::OutboundInfo& nested = *result.add_items();
    nested.set_tag(kLowest);
    nested.set_tag_display(kLowest);
    nested.set_type("urltest");
    nested.set_is_group(true);
    nested.set_is_visible(true);
    nested.set_url_test_delay(fastest.url_test_delay());
    nested.set_group_selected_tag(fastest.tag());
    nested.set_group_selected_tag_display(fastest.tag_display());
  }
  result.mutable_items()->Add(m_records.begin(), m_records.end());
  // The mark is set on the copies, because the same record can be selected in one group and not in
  // the other.
  for (auto& member : *result.mutable_items()) member.set_is_selected(member.tag() == selected);
  return result;
}

void setToNow(google::protobuf::Timestamp& time) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // Splits milliseconds into the two fields: 1500 becomes 1 second and 500,000,000 nanoseconds.
  time.set_seconds(now / 1000);
  time.set_nanos(int(now % 1000) * 1'000'000);
}

}  // namespace vesk::sandbox
