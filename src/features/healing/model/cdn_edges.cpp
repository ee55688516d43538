#include "features/healing/model/cdn_edges.h"

#include <QRegularExpression>

#include "base/base64.h"
#include "base/files.h"
#include "base/json.h"
#include "base/result.h"

namespace vesk {
namespace {

constexpr int kFewestOutbounds = 3;
constexpr QStringView kMarker = u"# vesk-cdn-edges";
constexpr QStringView kReset = u"connection reset by peer";
constexpr QStringView kTimeout = u"i/o timeout";

std::optional<QString> edgeIpOf(const QString& failure) {
  static const QRegularExpression dialled(R"(dial tcp (\d{1,3}(?:\.\d{1,3}){3}):\d+)");
  static const QRegularExpression peer(R"(->(\d{1,3}(?:\.\d{1,3}){3}):\d+)");
  for (const auto* pattern : {&dialled, &peer}) {
    if (const QString address = pattern->match(failure).captured(1); isIpv4(address)) return address;
  }
  return std::nullopt;
}

bool isSharedEdgeFailure(const QString& failure) {
  return failure.contains(kTimeout, Qt::CaseInsensitive) || failure.contains(kReset, Qt::CaseInsensitive);
}

QString edgeFailureKind(const QStringList& failures) {
  const QString all = failures.join('\n').toLower();
  if (!all.contains(kReset)) return "tcp-timeout";
  return all.contains(kTimeout) ? "mixed" : "rst";
}

const Json& vnextOf(const Json& outbound) {
  return field(field(field(outbound, "xconfig"), "settings"), "vnext");
}

// The tags that dial each IPv4 address, both in the configuration's order.
QList<std::pair<QString, QStringList>> dialAddresses(const QByteArray& config) {
  const Json document = tryParseJson(config).value_or(Json());
  const Json& outbounds = field(document, "outbounds");
  QList<std::pair<QString, QStringList>> edges;
  if (!outbounds.is_array()) return edges;

  QHash<QString, qsizetype> places;
  for (const Json& outbound : outbounds) {
    const QString tag = looseField<QString>(outbound, "tag").value_or("");
    QString address = looseField<QString>(outbound, "server").value_or("");
    if (const Json& vnext = vnextOf(outbound); !isIpv4(address) && vnext.is_array() && !vnext.empty()) {
      address = looseField<QString>(vnext[0], "address").value_or("");
    }
    if (tag.isEmpty() || !isIpv4(address)) continue;
    if (!places.contains(address)) {
      places[address] = edges.size();
      edges.append({address, {}});
    }
    edges[places[address]].second.append(tag);
  }
  return edges;
}

QStringList validAddresses(QStringList texts) {
  for (QString& text : texts) text = text.trimmed();
  texts.removeIf(std::not_fn(isIpv4));
  return texts;
}

QStringList distinctAddresses(const QStringList& texts) {
  QStringList addresses = validAddresses(texts);
  addresses.removeDuplicates();
  return addresses;
}

QString decodedSubscription(const QString& text) {
  const QString compact = text.simplified().remove(' ');
  if (compact.size() < 16 || compact.contains("://")) return text;
  const QString decoded = safeDecodeBase64(withBase64Padding(compact));
  return decoded.contains("://") || decoded.contains(kMarker) ? decoded : text;
}

QString cdnEdgesSidecar(const QString& configPath) {
  static const QRegularExpression ending(R"((\.json\.tmp|\.tmp\.json|\.json)$)");
  return QString(configPath).remove(ending) + ".cdn-edges";
}

}  // namespace

bool isIpv4(const QString& text) {
  static const QRegularExpression address(
      R"(\A(?:25[0-5]|2[0-4]\d|1?\d?\d)(?:\.(?:25[0-5]|2[0-4]\d|1?\d?\d)){3}\z)");
  return address.match(text).hasMatch();
}

std::optional<CdnEdgeDecision> decideCdnEdgeHeal(const UrlTestFailures& failures, const QStringList& spares,
                                                 const QByteArray& config) {
  std::optional<CdnEdgeDecision> best;
  for (const auto& [edge, tags] : dialAddresses(config)) {
    QStringList texts;
    for (const QString& tag : tags) {
      const QString failure = failures.value(tag);
      if (isSharedEdgeFailure(failure) && edgeIpOf(failure).value_or(edge) == edge) texts.append(failure);
    }
    if (texts.size() < tags.size() || tags.size() < (best ? best->n + 1 : kFewestOutbounds)) continue;
    best = {edge, edgeFailureKind(texts), static_cast<int>(tags.size()), distinctAddresses(spares)};
    best->spares.removeAll(edge);
  }
  return best;
}

std::optional<QByteArray> rewriteCdnEdge(const QByteArray& config, const QString& edge,
                                         const QString& spare) {
  Json document = tryParseJson(config).value_or(Json());
  if (!isIpv4(edge) || !isIpv4(spare) || edge == spare || !field(document, "outbounds").is_array())
    return std::nullopt;

  bool changed = false;
  const auto move = [&](Json& object, const char* key) {
    if (looseField<QString>(object, key) != edge) return;
    object[key] = spare;
    changed = true;
  };
  for (Json& outbound : document["outbounds"]) {
    move(outbound, "server");
    if (!vnextOf(outbound).is_array()) continue;
    for (Json& next : outbound["xconfig"]["settings"]["vnext"]) move(next, "address");
  }
  return changed ? std::optional(encodeJson(document)) : std::nullopt;
}

QStringList parseCdnSpareEdges(const QString& subscription) {
  static const QRegularExpression separators(R"([,\s]+)");
  QStringList words;
  for (const QString& line : decodedSubscription(subscription).split('\n')) {
    if (line.trimmed().startsWith(kMarker)) words += line.trimmed().mid(kMarker.size()).split(separators);
  }
  return distinctAddresses(words);
}

void persistCdnSpareEdges(const QString& configPath, const QString& subscription) {
  const QStringList spares = parseCdnSpareEdges(subscription);
  if (spares.isEmpty()) return removeFile(cdnEdgesSidecar(configPath));
  replaceFile(cdnEdgesSidecar(configPath), spares.join(',').toLatin1());
}

QStringList readCdnSpareEdges(const QString& configPath) {
  const QString text = attempt([&] { return readFile(cdnEdgesSidecar(configPath)); }).value_or(QByteArray());
  return validAddresses(text.split(','));
}

}  // namespace vesk
