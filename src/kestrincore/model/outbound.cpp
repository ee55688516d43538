#include "kestrincore/model/outbound.h"

#include "base/text.h"
#include "core/utils/node_country.h"
#include "kestrincore/model/record_json.h"

namespace vesk {
namespace {

void forEachField(Is<IpInfo> auto& info, auto visit) {
  visit("ip", info.ip);
  visit("country_code", info.countryCode);
  visit("region", info.region);
  visit("city", info.city);
  visit("asn", info.asn);
  visit("org", info.org);
  visit("latitude", info.latitude);
  visit("longitude", info.longitude);
  visit("postal_code", info.postalCode);
}

void forEachField(Is<OutboundInfo> auto& info, auto visit) {
  visit("tag", info.tag);
  visit("type", info.type);
  visit("urlTestTime", info.urlTestTime);
  visit("urlTestDelay", info.urlTestDelay);
  visit("ipinfo", info.ipinfo);
  visit("isSelected", info.isSelected);
  visit("isGroup", info.isGroup);
  visit("isSecure", info.isSecure);
  visit("isVisible", info.isVisible);
  visit("port", info.port);
  visit("host", info.host);
  visit("tagDisplay", info.tagDisplay);
  visit("groupSelectedTag", info.groupSelectedTag);
  visit("groupSelectedTagDisplay", info.groupSelectedTagDisplay);
  visit("upload", info.upload);
  visit("download", info.download);
}

void forEachField(Is<OutboundGroup> auto& group, auto visit) {
  visit("tag", group.tag);
  visit("type", group.type);
  visit("selected", group.selected);
  visit("selectable", group.selectable);
  visit("IsExpand", group.isExpand);
  visit("items", group.items);
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, QString>;

template <class T>
Json written(const T& value) {
  Json json = Json::object();
  if constexpr (std::same_as<T, qint64>) {
    json = toText(value);
  } else if constexpr (Scalar<T>) {
    json = value;
  } else if constexpr (std::same_as<T, std::optional<DateTime>>) {
    json = value->toUtc().toIso();
  } else if constexpr (std::same_as<T, QList<OutboundInfo>>) {
    json = Json::array();
    for (const OutboundInfo& item : value) json.push_back(written(item));
  } else {
    forEachField(value, [&]<class Member>(const char* key, const Member& member) {
      if (member != Member{}) json[key] = written(member);
    });
  }
  return json;
}

template <class T>
std::optional<T> read(const Json& json) {
  if constexpr (std::same_as<T, qint64>) {
    return parseInteger(toText(json));
  } else if constexpr (Scalar<T>) {
    return jsonAs<T>(json);
  } else if constexpr (std::same_as<T, std::optional<DateTime>>) {
    const T time = DateTime::parse(toText(json));
    return time ? std::optional<T>(time) : std::nullopt;
  } else if constexpr (std::same_as<T, QList<OutboundInfo>>) {
    if (!json.is_array()) return std::nullopt;
    T items;
    for (const Json& element : json) {
      const auto item = read<OutboundInfo>(element);
      if (!item) return std::nullopt;
      items.append(*item);
    }
    return items;
  } else {
    if (!json.is_object()) return std::nullopt;
    T record;
    forEachField(record, [&]<class Member>(const char* key, Member& member) {
      if (field(json, key).is_null()) return;
      const auto value = read<Member>(field(json, key));
      if (!value) throwBadField(json, key);
      member = *value;
    });
    return record;
  }
}

auto rankOf(const OutboundInfo& node) {
  const bool timedOut = node.urlTestDelay >= kTimedOutDelay;
  const bool measured = isMeasuredDelay(node.urlTestDelay);
  const bool ipv6Only = isIpv6OnlyNodeName(node.tagDisplay) || isIpv6OnlyNodeName(node.tag);
  const int tier = isFreeNodeName(node.tagDisplay) ? 2 : isSvipNodeName(node.tagDisplay) ? 0 : 1;
  return std::tuple(timedOut, ipv6Only, tier, measured ? node.urlTestDelay : kTimedOutDelay);
}

}  // namespace

Json OutboundGroup::toJson() const {
  return written(*this);
}

OutboundGroup OutboundGroup::fromJson(const Json& json) {
  const auto group = read<OutboundGroup>(json);
  if (!group) throw FormatError("An outbound group must be an object");
  return *group;
}

OutboundInfo bestNodeOf(const QList<OutboundInfo>& nodes) {
  if (nodes.isEmpty()) throw ArgumentError("No node to choose from");
  return std::ranges::min(nodes, {}, rankOf);
}

}  // namespace vesk
