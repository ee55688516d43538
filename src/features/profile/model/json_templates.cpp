#include "features/profile/model/json_templates.h"

namespace vesk::JsonTemplates {
namespace {

constexpr const char* kUuidA = "5f0c7d2e-8a4b-4c61-9e3f-2b7a1d6c4e90";
constexpr const char* kUuidB = "A3D9C1E7-42B8-4F05-B6E2-7C19D0A58F34";
constexpr const char* kPasswordP = "q2VxT9mLr4Zb8NcKw1YhJg==";

struct Named {
  const char* name;
  const char* json;
};

// Raw JSON keeps the members in the order written.
const std::vector<Named>& outbounds() {
  static const std::vector<Named> table{
      {"xray",
       R"({"type": "xray", "tag": "xray-out", "xray_outbound_raw": {},
           "xray_fragment": {"packets": "tlshello", "interval": "1-10", "length": "1-10"}})"},
      {"warp",
       R"({"type": "warp", "key": "", "host": "", "port": 808,
           "noise": {"fake_packets": {"enabled": true, "count": "1-10", "delay": "1-10", "mode": "m4"}}})"},
      {"mieru",
       R"({"type": "mieru", "tag": "mieru-out", "server": "127.0.0.1",
           "portBindings": [{"protocol": "tcp", "port": 1080}, {"protocol": "udp", "portRanges": "1080-1090"}],
           "multiplexing": "high", "handshake": "no_wait"})"},
      {"naive",
       R"({"type": "naive", "tag": "naive-out", "server": "127.0.0.1", "server_port": 1080,
           "username": "", "password": "", "tls": {"enabled": true}})"},
      {"dnstt",
       R"({"type": "dnstt", "tag": "dnstt-out", "domain": "t.example.net", "publicKey": "pubkeyabc",
           "resolvers": ["8.8.8.8:53", "1.1.1.1:53"], "tunnel_per_resolver": 4})"},
      {"vless", R"({"type": "vless", "tag": "vless-out", "server": "127.0.0.1", "server_port": 1080,
           "uuid": "@A", "flow": "xtls-rprx-vision", "packet_encoding": ""})"},
      {"vmess", R"({"type": "vmess", "tag": "vmess-out", "server": "127.0.0.1", "server_port": 1080,
           "uuid": "@A", "security": "auto", "global_padding": false, "authenticated_length": true,
           "packet_encoding": ""})"},
      {"trojan", R"({"type": "trojan", "tag": "trojan-out", "server": "127.0.0.1", "server_port": 1080,
           "password": "@P"})"},
      {"hysteria", R"({"type": "hysteria", "tag": "hysteria-out", "server": "127.0.0.1", "server_port": 1080,
           "up": "100 Mbps", "up_mbps": 100, "down": "100 Mbps", "down_mbps": 100, "obfs": "obfsword",
           "auth": "", "auth_str": "authword", "recv_window_conn": 0, "recv_window": 0,
           "disable_mtu_discovery": false, "tls": {"enabled": true}})"},
      {"hysteria2", R"({"type": "hysteria2", "tag": "hy2-out", "server": "127.0.0.1", "server_port": 1080,
           "up_mbps": 100, "down_mbps": 100, "obfs": {"type": "salamander", "password": "salamander1234"},
           "password": "hysteria2password1", "tls": {"enabled": true}})"},
      {"shadowsocks", R"({"type": "shadowsocks", "tag": "ss-out", "server": "127.0.0.1", "server_port": 1080,
           "method": "2022-blake3-aes-128-gcm", "password": "@P", "plugin": "", "plugin_opts": "",
           "udp_over_tcp": false})"},
      {"socks", R"({"type": "socks", "tag": "socks-out", "server": "127.0.0.1", "server_port": 1080,
           "version": "5", "username": "", "password": "", "udp_over_tcp": false})"},
      {"http", R"({"type": "http", "tag": "http-out", "server": "127.0.0.1", "server_port": 1080,
           "username": "", "password": "", "path": "", "headers": {}, "tls": {"enabled": false}})"},
      {"wireguard",
       R"({"type": "wireguard", "tag": "wireguard-out", "server": "127.0.0.1", "server_port": 1080,
           "system_interface": false, "gso": false, "interface_name": "wg0", "local_address": ["10.0.0.2/32"],
           "private_key": "yAnz5TF+lXXJte14tji3zlMNq+hd2rYUIgJBgB3fBmk=",
           "peer_public_key": "xTIBA5rboUvnH4htodjb6e697QjLERt1NAB4mZqp8Dg=",
           "pre_shared_key": "HIgo9xNzJMWLKASShiTqIybxZ0U3wGLiUeJ1PKf8ykw=",
           "reserved": [0, 0, 0], "workers": 4, "mtu": 1408, "fake_packets": "1-10",
           "fake_packets_size": "1-10", "fake_packets_delay": "1-10", "fake_packets_mode": "m4"})"},
      {"tuic", R"({"type": "tuic", "tag": "tuic-out", "server": "127.0.0.1", "server_port": 1080,
           "uuid": "@B", "password": "hello", "congestion_control": "cubic", "udp_relay_mode": "native",
           "udp_over_stream": false, "zero_rtt_handshake": false, "heartbeat": "10s",
           "tls": {"enabled": true}})"},
      {"ssh", R"({"type": "ssh", "tag": "ssh-out", "server": "127.0.0.1", "server_port": 22, "user": "root",
           "password": "admin", "private_key": "", "private_key_passphrase": "", "host_key": [""],
           "client_version": "SSH-2.0-OpenSSH_7.4p1"})"},
  };
  return table;
}

struct Group {
  const char* keyPath;
  std::vector<Named> blocks;
};

const std::vector<Group>& groups() {
  static const std::vector<Group> table{
      {"config.outbounds.transport",
       {{"browser user-agent",
         R"({"header": {"user-agent": "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:128.0) Gecko/20100101 Firefox/128.0"}})"}}},
      {"config.outbounds.tls",
       {{"fragment", R"({"tls_fragment": {"enabled": true, "size": "1-10", "sleep": "1-10"}})"},
        {"utls", R"({"utls": {"enabled": true, "fingerprint": "chrome"}})"}}},
      {"config.outbounds",
       {{"multiplex",
         R"({"multiplex": {"enabled": true, "protocol": "smux", "max_connections": 4, "min_streams": 4,
             "max_streams": 0, "padding": false, "brutal": {"enabled": true, "up_mbps": 100, "down_mbps": 100}}})"},
        {"reality", R"({"tls": {"enabled": true, "server_name": "", "min_version": "", "max_version": "",
             "utls": {"enabled": true, "fingerprint": "chrome"},
             "reality": {"enabled": true, "public_key": "", "short_id": ""}}})"},
        {"tls", R"({"tls": {"enabled": true, "utls": {"enabled": true, "fingerprint": "chrome"},
             "disable_sni": false, "insecure": false, "server_name": "", "alpn": [], "min_version": "",
             "max_version": "", "tls_fragment": {"enabled": false, "size": "1-10", "sleep": "1-10"}}})"},
        {"websocket", R"({"transport": {"type": "ws", "path": "", "headers": {}, "max_early_data": 0,
             "early_data_header_name": ""}})"},
        {"grpc", R"({"transport": {"type": "grpc", "service_name": "TunService", "idle_timeout": "15s",
             "ping_timeout": "15s", "permit_without_stream": false}})"},
        {"quic", R"({"transport": {"type": "quic"}})"},
        {"http", R"({"transport": {"type": "http", "host": [], "path": "", "method": "", "headers": {},
             "idle_timeout": "15s", "ping_timeout": "15s"}})"},
        {"httpupgrade", R"({"transport": {"type": "httpupgrade", "host": "", "path": "", "headers": {}}})"},
        {"xhttp", R"({"transport": {"type": "xhttp", "host": "", "path": "", "headers": {}}})"}}},
  };
  return table;
}

struct Choices {
  const char* keyPath;
  QStringList values;
};

const std::vector<Choices>& choices() {
  static const QStringList tlsVersions{"", "1.0", "1.1", "1.2", "1.3"};
  static const QStringList networks{"", "udp", "tcp"};
  static const std::vector<Choices> table{
      {"config.outbounds.flow", {"", "xtls-rprx-vision"}},
      {"config.outbounds.security", {"", "auto", "none", "zero", "aes-128-gcm", "chacha20-poly1305"}},
      {"config.outbounds.method",
       {"", "2022-blake3-aes-128-gcm", "2022-blake3-aes-256-gcm", "2022-blake3-chacha20-poly1305", "none",
        "aes-128-gcm", "aes-192-gcm", "aes-256-gcm", "chacha20-ietf-poly1305", "xchacha20-ietf-poly1305"}},
      {"config.outbounds.plugin", {"", "obfs-local", "v2ray-plugin"}},
      {"config.outbounds.network", networks},
      {"config.endpoints.network", networks},
      {"config.outbounds.multiplex.protocol", {"", "smux", "yamux", "h2mux"}},
      {"config.outbounds.tls.min_version", tlsVersions},
      {"config.outbounds.tls.max_version", tlsVersions},
      {"config.outbounds.tls.utls.fingerprint",
       {"", "chrome", "chrome_psk", "chrome_psk_shuffle", "chrome_padding_psk_shuffle", "chrome_pq",
        "chrome_pq_psk", "firefox", "edge", "safari", "360", "qq", "ios", "android", "random", "randomized"}},
      {"config.outbounds.packet_encoding", {"", "(none)", "xudp", "packetaddr"}},
      {"config.outbounds.transport.type", {"", "http", "ws", "grpc", "quic", "httpupgrade"}},
      {"config.outbounds.type",
       {"vless",    "dnstt",     "vmess", "trojan", "xray",      "shadowsocks", "wireguard",
        "hysteria", "hysteria2", "tuic",  "ssh",    "shadowtls", "custom",      "direct",
        "block",    "socks",     "http",  "mieru",  "naive",     "anytls"}},
      {"config.endpoints.type", {"wireguard", "warp"}},
  };
  return table;
}

// The placeholders that several templates share.
Json withPlaceholders(Json value) {
  for (auto& [key, member] : value.items()) {
    if (member == "@A") member = kUuidA;
    if (member == "@B") member = kUuidB;
    if (member == "@P") member = kPasswordP;
  }
  return value;
}

}  // namespace

QStringList outboundNames() {
  QStringList names;
  for (const Named& each : outbounds()) names.append(each.name);
  return names;
}

Json outbound(const QString& name) {
  for (const Named& each : outbounds()) {
    if (name == each.name) return withPlaceholders(Json::parse(each.json));
  }
  return nullptr;
}

QStringList blockGroups() {
  QStringList keyPaths;
  for (const Group& group : groups()) keyPaths.append(group.keyPath);
  return keyPaths;
}

QStringList blockNames(const QString& group) {
  QStringList names;
  for (const Group& each : groups()) {
    if (group != each.keyPath) continue;
    for (const Named& named : each.blocks) names.append(named.name);
  }
  return names;
}

Json block(const QString& group, const QString& name) {
  for (const Group& each : groups()) {
    if (group != each.keyPath) continue;
    for (const Named& named : each.blocks) {
      if (name == named.name) return Json::parse(named.json);
    }
  }
  return nullptr;
}

Json newValue(const QString& choice) {
  if (choice == "bool") return false;
  if (choice == "num") return 0;
  return "";
}

QStringList valueChoices(const QString& keyPath) {
  for (const Choices& each : choices()) {
    if (keyPath == each.keyPath) return each.values;
  }
  return {};
}

}  // namespace vesk::JsonTemplates
