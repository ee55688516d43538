#include "features/proxy/model/active_node.h"

#include "base/text.h"
#include "core/utils/node_nid.h"
#include "features/proxy/model/manual_node_pick.h"

namespace vesk {
namespace {

std::optional<QString> unlessBlank(const QString& text) {
  return text.trimmed().isEmpty() ? std::nullopt : std::optional(text.trimmed());
}

}  // namespace

ActiveNode ActiveNode::of(const AsyncValue<OutboundInfo>& active) {
  if (!active.hasValue()) return {};
  const OutboundInfo& outbound = active.value();
  const QString& tag = outbound.isGroup ? outbound.groupSelectedTag : outbound.tag;
  const bool hasDelay = outbound.urlTestDelay > 0 && outbound.urlTestDelay < 65535;
  return {.name = unlessBlank(tag.section("§", 0, 0)),
          .host = unlessBlank(outbound.host),
          .nid = nidFromTag(tag),
          .pick = pickModeOf(outbound),
          .rtt = hasDelay ? std::optional(outbound.urlTestDelay) : std::nullopt,
          .advertisedMbps = advertisedMbpsOf(tag)};
}

Json ActiveNode::toDetail() const {
  Json detail = Json::object();
  for (const auto& [key, value] : {std::pair{"node", name}, {"host", host}, {"nid", nid}, {"pick", pick}}) {
    if (value) detail[key] = *value;
  }
  return detail;
}

std::optional<qint64> advertisedMbpsOf(const QString& tag) {
  static const QRegularExpression rate(R"(&tp=(\d+))");
  const auto mbps = parseInteger(rate.match(tag).captured(1));
  return mbps > 0 ? mbps : std::nullopt;
}

}  // namespace vesk
