// What the service says about a node in its name: country, tier and line type.
#pragma once

#include <QString>

namespace vesk {

struct NodeCountry {
  QString cc;     // Two lower-case letters from a leading flag; empty without one.
  QString key;    // What nodes are grouped by: `cc`, or else the label.
  QString label;  // The country's Chinese name.

  bool operator==(const NodeCountry&) const = default;
};

NodeCountry nodeCountryOf(const QString& name);

// Whether the name places the node in the country, which is given by its code or its Chinese name.
bool isNodeInCountry(const QString& name, const QString& country);

// From a country's Chinese name to its code and back; empty for an unknown one.
QString countryLabelOf(const QString& cc);
QString countryCodeOfLabel(const QString& label);

bool isIpv6OnlyNodeName(const QString& name);
bool isFreeNodeName(const QString& name);
bool isSvipNodeName(const QString& name);
bool isResidentialNodeName(const QString& name);

}  // namespace vesk
