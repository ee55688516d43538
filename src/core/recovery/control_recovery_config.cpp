#include "core/recovery/control_recovery_config.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include "base/base64.h"
#include "base/result.h"

namespace vesk {
namespace {

constexpr qsizetype kMaxNodes = 8;
constexpr qsizetype kMaxSeedNodes = 4;
constexpr qsizetype kMaxLinkLength = 4096;
constexpr qsizetype kMaxHostLength = 253;
constexpr auto kUrlSafeUnpadded = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

using Parameters = QMap<QString, QString>;

bool matches(const QString& text, const QString& pattern) {
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

bool isHostName(const QString& text) {
  return text.size() <= kMaxHostLength &&
         matches(text, R"((?:[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?\.)+[a-z](?:[a-z0-9-]{0,61}[a-z0-9])?)");
}

bool isOrigin(const QString& text) {
  const QString scheme = "https://";
  return text.startsWith(scheme) && isHostName(text.mid(scheme.size()));
}

// None when a name occurs twice.
std::optional<Parameters> parametersOf(const QUrl& link) {
  const auto decoded = [](QString text) {
    return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
  };
  Parameters parameters;
  for (const QString& pair : link.query(QUrl::FullyEncoded).split('&', Qt::SkipEmptyParts)) {
    const QString name = decoded(pair.section('=', 0, 0));
    if (parameters.contains(name)) return std::nullopt;
    parameters.insert(name, decoded(pair.section('=', 1)));
  }
  return parameters;
}

bool isRealityKey(const QString& text) {
  const QByteArray key = decodeBase64(text + '=').value_or(QByteArray());
  return key.size() == 32 && key.count('\0') != key.size() && key.toBase64(kUrlSafeUnpadded) == text;
}

bool isRealityNode(const Parameters& parameters) {
  return parameters.keys() ==
             QStringList{"encryption", "flow", "fp", "pbk", "security", "sid", "sni", "type"} &&
         parameters["type"] == "tcp" && parameters["flow"] == "xtls-rprx-vision" &&
         matches(parameters["fp"], "chrome|safari|firefox") && isRealityKey(parameters["pbk"]) &&
         matches(parameters["sid"], "(?:[0-9a-f]{2}){1,8}");
}

bool isWebSocketNode(const Parameters& parameters) {
  const auto isAllowed = [](const QString& name) {
    return matches(name, "encryption|security|type|sni|host|path|fp|allowInsecure");
  };
  return std::ranges::all_of(parameters.keys(), isAllowed) && parameters["security"] == "tls" &&
         parameters["type"] == "ws" && matches(parameters.value("allowInsecure", "0"), "0|false") &&
         parameters["host"] == parameters["sni"] && matches(parameters["path"], "/[A-Za-z0-9/_-]{12,128}");
}

bool isNode(const QString& text, int version) {
  if (text.size() > kMaxLinkLength || std::ranges::any_of(text, [](QChar c) { return c.isSpace(); }))
    return false;
  const QUrl link(text);
  if (link.scheme() != "vless" || !matches(link.userInfo(), "[0-9a-f]{8}-(?:[0-9a-f]{4}-){3}[0-9a-f]{12}") ||
      QHostAddress(link.host()).isNull() || link.port() < 1 || !link.path().isEmpty()) {
    return false;
  }
  const auto parameters = parametersOf(link);
  if (!parameters || parameters->value("encryption") != "none" || !isHostName(parameters->value("sni")))
    return false;
  const bool reality = version == 2 && parameters->value("security") == "reality";
  return reality ? isRealityNode(*parameters) : isWebSocketNode(*parameters);
}

bool isConsistent(const ControlRecoveryConfig& config) {
  if (!config.enabled) return config.origins.isEmpty() && config.nodes.isEmpty();
  return config.origins.size() == 1 && isOrigin(config.origins.first()) && !config.nodes.isEmpty() &&
         config.nodes.size() <= kMaxNodes && QStringList(config.nodes).removeDuplicates() == 0 &&
         std::ranges::all_of(config.nodes, [&](const QString& node) { return isNode(node, config.version); });
}

std::optional<Json> decodeSeed(const QString& seed) {
  if (seed.startsWith('{')) return tryParseJson(seed.toUtf8());
  const auto bytes = decodeBase64(withBase64Padding(seed));
  return bytes ? tryParseJson(*bytes) : std::nullopt;
}

}  // namespace

ControlRecoveryConfig ControlRecoveryConfig::parse(const Json& json, int version) {
  const auto enabled = looseField<bool>(json, "enabled");
  const auto origins = looseField<QStringList>(json, "origins");
  const auto nodes = looseField<QStringList>(json, "nodes");
  if ((version == 1 || version == 2) && looseField<int>(json, "v") == version && json.size() == 4 &&
      enabled && origins && nodes) {
    ControlRecoveryConfig config{version, *enabled, *origins, *nodes};
    if (isConsistent(config)) return config;
  }
  throw FormatError("Invalid control recovery configuration");
}

ControlRecoveryConfig ControlRecoveryConfig::parseSeed(const QString& seed) {
  if (seed.trimmed().isEmpty()) throw FormatError("Empty control recovery seed");
  const auto json = decodeSeed(seed.trimmed());
  if (!json) throw FormatError("Invalid control recovery seed encoding");
  ControlRecoveryConfig config = parse(*json, 2);
  if (!config.enabled || config.nodes.size() > kMaxSeedNodes)
    throw FormatError("Invalid control recovery seed bounds");
  return config;
}

std::optional<ControlRecoveryConfig> ControlRecoveryConfig::tryParseSeed(const QString& seed) {
  const auto config = attempt([&] { return parseSeed(seed); });
  return config ? std::optional(*config) : std::nullopt;
}

Json ControlRecoveryConfig::toJson() const {
  return {{"v", version}, {"enabled", enabled}, {"origins", origins}, {"nodes", nodes}};
}

}  // namespace vesk
