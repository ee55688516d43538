/*
 * Turns subscription text into a JSON configuration and a list of nodes. parseConfig drops comment
 * lines, undoes Base64 when the whole text decodes, then treats the text as JSON or as one share
 * link per line. Both ways lead to the same shape, an object with an "outbounds" array, which
 * visibleNodes checks entry by entry through nodeOf. Links are checked for a host no earlier than
 * there, so outboundOfLink may give an outbound without one.
 */
#include "sandbox/core/config.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>
#include <map>
#include <set>

namespace vesk::sandbox {
namespace {

constexpr auto kHiddenMark = "§hide§";

const std::map<QString, std::string> kTypeByScheme{
    {"vless", "vless"},       {"vmess", "vmess"},         {"trojan", "trojan"}, {"ss", "shadowsocks"},
    {"hysteria", "hysteria"}, {"hysteria2", "hysteria2"}, {"hy2", "hysteria2"}, {"tuic", "tuic"},
    {"anytls", "anytls"},     {"socks", "socks"},         {"socks5", "socks"},  {"ssh", "ssh"},
    {"wg", "wireguard"}};

const std::set<std::string> kTypesWithoutServer{"selector", "urltest", "direct", "block", "dns"};

std::optional<QByteArray> fromBase64(QByteArray text) {
  // Accepts wrapped lines and the URL-safe alphabet, where - and _ stand for + and /.
  text = text.simplified().replace(' ', "").replace('-', '+').replace('_', '/');
  const auto result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  return result ? std::optional(*result) : std::nullopt;
}

Json outbound(const std::string& type, const std::string& tag, const std::string& host, int port) {
  return {{"type", type},
          {"tag", tag.empty() ? type + " " + host : tag},
          {"server", host},
          {"server_port", port}};
}

// These links are a Base64 JSON object, whose port is a number or a text.
Json vmessOutbound(const QString& payload) {
  // Bad Base64 or JSON leaves the fields empty, and nodeOf then turns down the empty host.
  const Json fields = Json::parse(fromBase64(payload.toUtf8()).value_or("").toStdString(), nullptr, false);
  // A number is taken as it is; the text "8443" fails the int conversion and comes in through the
  // fallback, and a missing port ends as 0.
  const int port = valueAt(fields, "/port", qt(textAt(fields, "/port")).toInt());
  return outbound("vmess", textAt(fields, "/ps"), textAt(fields, "/add"), port);
}

Json outboundOfLink(const QString& link) {
  const auto type = kTypeByScheme.find(link.section("://", 0, 0));
  if (type == kTypeByScheme.end()) throw Refusal("not a share link");
  const QString address = link.section('#', 0, 0);
  // With an @ a vmess link is read as an ordinary URL below; without one the rest is the Base64
  // payload.
  if (type->second == "vmess" && !address.contains('@')) return vmessOutbound(address.section("://", 1));

  const QUrl url(address);
  const QString name = QUrl::fromPercentEncoding(link.section('#', 1).toUtf8());
  Json result = outbound(type->second, name.toStdString(), url.host().toStdString(), url.port(443));
  const QUrlQuery query(url);
  if (query.hasQueryItem("flow")) result["flow"] = query.queryItemValue("flow").toStdString();
  if (query.queryItemValue("security") == "reality") result["tls"]["reality"]["enabled"] = true;
  return result;
}

Json configOfLinks(const QByteArrayList& links) {
  Json outbounds = Json::array();
  std::map<std::string, int> uses;
  for (const QByteArray& link : links) {
    Json next = outboundOfLink(QString::fromUtf8(link));
    const std::string tag = textAt(next, "/tag");
    // Three links named "A" become "A", "A § 2" and "A § 3", since visibleNodes refuses duplicate
    // tags.
    if (++uses[tag] > 1) next["tag"] = tag + " § " + std::to_string(uses[tag]);
    outbounds.push_back(next);
  }
  return {{"outbounds", outbounds}};
}

Json configOfJson(const QByteArray& text) {
  const Json json = Json::parse(text.toStdString(), nullptr, false, true);
  if (json.is_discarded()) throw Refusal("malformed JSON");
  if (json.is_array()) return {{"outbounds", json}};
  if (json.contains("type")) return {{"outbounds", Json::array({json})}};
  // The const operator[] needs a key that exists, so contains comes first.
  if (!json.contains("outbounds") || !json["outbounds"].is_array()) throw Refusal("no outbounds");
  return json;
}

QByteArrayList linesWithoutComments(const QByteArray& content) {
  QByteArrayList lines;
  for (const QByteArray& raw : content.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (!line.isEmpty() && !line.startsWith('#') && !line.startsWith("//")) lines << line;
  }
  return lines;
}

Node nodeOf(const Json& json) {
  // The host and port come from the outbound itself, or else from the first vnext entry of its
  // xconfig; a port found in neither is 0, which passes the range check.
  const Node node{.tag = textAt(json, "/tag"),
                  .type = textAt(json, "/type"),
                  .host = valueAt(json, "/server", textAt(json, "/xconfig/settings/vnext/0/address")),
                  .port = valueAt(json, "/server_port", valueAt(json, "/xconfig/settings/vnext/0/port", 0)),
                  .usesRealityVision = textAt(json, "/type") == "vless" &&
                                       textAt(json, "/flow") == "xtls-rprx-vision" &&
                                       valueAt(json, "/tls/reality/enabled", false)};
  if (node.tag.empty() || node.type.empty()) throw Refusal("an outbound needs a type and a tag");
  if (node.host.empty() || node.port < 0 || node.port > 65535) {
    throw Refusal("outbound " + node.tag + " has no server address");
  }
  return node;
}

}  // namespace

Json parseConfig(const QByteArray& content) {
  QByteArrayList lines = linesWithoutComments(content);
  // Colons, braces and brackets are outside the Base64 alphabet, so plain links and JSON fail to
  // decode and stay as they are. Decoded text may hold comment lines of its own, so it is filtered
  // again.
  if (const auto decoded = fromBase64(lines.join())) lines = linesWithoutComments(*decoded);
  const QByteArray text = lines.join('\n');
  Json config = text.startsWith('{') || text.startsWith('[') ? configOfJson(text) : configOfLinks(lines);
  if (visibleNodes(config).empty()) throw Refusal("no outbounds");
  return config;
}

std::vector<Node> visibleNodes(const Json& config) {
  std::vector<Node> nodes;
  std::set<std::string> tags;
  for (const Json& json : config.at("outbounds")) {
    if (kTypesWithoutServer.contains(textAt(json, "/type"))) continue;
    const Node node = nodeOf(json);
    // Hidden nodes count for duplicates too, as the tag is recorded before the mark is looked for.
    if (!tags.insert(node.tag).second) throw Refusal("duplicate outbound tag: " + node.tag);
    if (node.tag.find(kHiddenMark) == std::string::npos) nodes.push_back(node);
  }
  return nodes;
}

Node nodeOfLink(const QString& link) {
  return nodeOf(outboundOfLink(link));
}

QByteArray readFile(const std::string& path) {
  QFile file(qt(path));
  if (!file.open(QIODevice::ReadOnly))
    throw Refusal("open " + path + ": " + file.errorString().toStdString());
  return file.readAll();
}

void writeFile(const std::string& path, const std::string& content) {
  // The old file stays until commit() replaces it, so a failed write does not damage it.
  QSaveFile file(qt(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(content)) < 0 ||
      !file.commit()) {
    throw Refusal("write " + path + ": " + file.errorString().toStdString());
  }
}

}  // namespace vesk::sandbox
