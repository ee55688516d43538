// A node or a country that the user chose, in a form that outlasts the tags of one subscription.
#pragma once

#include "kestrincore/model/outbound.h"

namespace vesk {

inline constexpr const char* kAllRegions = "all";

struct ManualNodePick {
  static ManualNodePick of(const OutboundInfo& outbound);
  static ManualNodePick forCountry(const QString& code);

  static QString nameOf(const QString& tag);
  static std::optional<QString> extractNodeCode(const QString& text);  // "N7V6-2" for "JP n12 n7v6-2".

  static std::optional<ManualNodePick> fromJson(const Json& json);
  Json toJson() const;

  bool hasExplicitNodeInCountry() const;
  bool namesNode() const { return !countryAuto || hasExplicitNodeInCountry(); }

  // By tag, name, node id or node code, else the country's best. Timed-out nodes count only when all are.
  std::optional<OutboundInfo> resolve(const QList<OutboundInfo>& items) const;

  bool operator==(const ManualNodePick&) const = default;

  QString tag;
  QString name;
  QString country;  // A lower-case code, or a Chinese name for a node without a flag.
  std::optional<QString> nid;
  bool countryAuto = false;  // Any good node of the country will do.
};

// "auto" for a group and "node" for a single node.
std::optional<QString> pickModeOf(const std::optional<OutboundInfo>& outbound);

}  // namespace vesk
