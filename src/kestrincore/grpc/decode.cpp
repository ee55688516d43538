#include "kestrincore/grpc/decode.h"

#include "base/text.h"

namespace vesk {
namespace {

// A number from a newer core reads as the first value.
template <class E>
E known(int number) {
  return number >= 0 && number < std::ssize(enumNames(E{})) ? static_cast<E>(number) : E{};
}

IpInfo ipInfoOf(const kcore::IpInfo& message) {
  return {.ip = toText(message.ip()),
          .countryCode = toText(message.country_code()),
          .region = toText(message.region()),
          .city = toText(message.city()),
          .asn = message.asn(),
          .org = toText(message.org()),
          .latitude = message.latitude(),
          .longitude = message.longitude(),
          .postalCode = toText(message.postal_code())};
}

DateTime timeOf(const google::protobuf::Timestamp& time) {
  return DateTime::fromSeconds(time.seconds()) + Duration(time.nanos() / 1000);
}

OutboundInfo outboundOf(const kcore::OutboundInfo& message) {
  return {.tag = toText(message.tag()),
          .type = toText(message.type()),
          .urlTestTime =
              message.has_url_test_time() ? std::optional(timeOf(message.url_test_time())) : std::nullopt,
          .urlTestDelay = message.url_test_delay(),
          .ipinfo = ipInfoOf(message.ipinfo()),
          .isSelected = message.is_selected(),
          .isGroup = message.is_group(),
          .isSecure = message.is_secure(),
          .isVisible = message.is_visible(),
          .port = static_cast<int>(message.port()),
          .host = toText(message.host()),
          .tagDisplay = toText(message.tag_display()),
          .groupSelectedTag = toText(message.group_selected_tag()),
          .groupSelectedTagDisplay = toText(message.group_selected_tag_display()),
          .upload = message.upload(),
          .download = message.download()};
}

QString jsonTextOf(const kcore::WarpWireguardConfig& config) {
  Json json = Json::object();
  const auto put = [&](const char* key, const std::string& value) {
    if (!value.empty()) json[key] = value;
  };
  put("private-key", config.private_key());
  put("local-address-ipv4", config.local_address_ipv4());
  put("local-address-ipv6", config.local_address_ipv6());
  put("peer-public-key", config.peer_public_key());
  put("client-id", config.client_id());
  return toText(json);
}

}  // namespace

QString decode(const hello::HelloResponse& message) {
  return toText(message.message());
}

CoreInfoResponse decode(const kcore::CoreInfoResponse& message) {
  return {known<CoreState>(message.core_state()), known<MessageType>(message.message_type()),
          toText(message.message())};
}

CoreResponse decode(const kcommon::Response& message) {
  return {known<ResponseCode>(message.code()), toText(message.message())};
}

CoreResponse decode(const kcore::ParseResponse& message) {
  return {known<ResponseCode>(message.response_code()), toText(message.message()), toText(message.content())};
}

LogMessage decode(const kcore::LogMessage& message) {
  return {known<CoreLogLevel>(message.level()), toText(message.message())};
}

OutboundGroupList decode(const kcore::OutboundGroupList& message) {
  OutboundGroupList groups;
  for (const kcore::OutboundGroup& group : message.items()) {
    groups.append({.tag = toText(group.tag()),
                   .type = toText(group.type()),
                   .selected = toText(group.selected()),
                   .selectable = group.selectable(),
                   .isExpand = group.is_expand()});
    for (const kcore::OutboundInfo& item : group.items()) groups.last().items.append(outboundOf(item));
  }
  return groups;
}

SystemInfo decode(const kcore::SystemInfo& message) {
  return {.memory = message.memory(),
          .goroutines = message.goroutines(),
          .connectionsIn = message.connections_in(),
          .connectionsOut = message.connections_out(),
          .trafficAvailable = message.traffic_available(),
          .uplink = message.uplink(),
          .downlink = message.downlink(),
          .uplinkTotal = message.uplink_total(),
          .downlinkTotal = message.downlink_total(),
          .currentOutbound = toText(message.current_outbound()),
          .currentProfile = toText(message.current_profile())};
}

WarpResponse decode(const kcore::WarpGenerationResponse& message) {
  return {.accessToken = toText(message.account().access_token()),
          .accountId = toText(message.account().account_id()),
          .log = toText(message.log()),
          .wireguardConfig = jsonTextOf(message.config())};
}

RecoveryResponse decode(const kcore::RecoveryResponse& message) {
  RecoveryResponse response{.statusCode = static_cast<int>(message.status_code()),
                            .body = QByteArray::fromStdString(message.body())};
  for (const auto& [name, value] : message.headers()) response.headers.insert(toText(name), toText(value));
  return response;
}

}  // namespace vesk
