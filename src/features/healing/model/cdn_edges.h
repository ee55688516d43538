// Many nodes dial one front address of a content-delivery network, an edge, and fail together when it dies.
// These are the rules for noticing that, and for moving them to a spare edge.
#pragma once

#include <QMap>
#include <QStringList>
#include <optional>

namespace vesk {

using UrlTestFailures = QMap<QString, QString>;  // The failure's text, by outbound tag.

struct CdnEdgeDecision {
  QString edge;
  QString kind;  // "rst", "tcp-timeout" or "mixed".
  int n = 0;     // The outbounds that dial it.
  QStringList spares;

  bool operator==(const CdnEdgeDecision&) const = default;
};

bool isIpv4(const QString& text);

// The edge with the most outbounds, at least three, of which every one failed in a way that points at the
// edge.
std::optional<CdnEdgeDecision> decideCdnEdgeHeal(const UrlTestFailures& failures, const QStringList& spares,
                                                 const QByteArray& config);

// None when no outbound dials the edge.
std::optional<QByteArray> rewriteCdnEdge(const QByteArray& config, const QString& edge, const QString& spare);

// The spares that a subscription, plain or in Base64, announces in its "# vesk-cdn-edges" lines.
QStringList parseCdnSpareEdges(const QString& subscription);

// They are kept in a side file of the profile's configuration. Both calls block; reading never throws.
void persistCdnSpareEdges(const QString& configPath, const QString& subscription);
QStringList readCdnSpareEdges(const QString& configPath);

}  // namespace vesk
