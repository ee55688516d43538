// The service's nodes: thirty, in twelve countries. They are listed from the start, but nothing listens on
// their addresses until start().
#pragma once

#include "sandbox/nodes/socks_node.h"

#include <QStringList>
#include <memory>

namespace vesk::sandbox {

struct FleetNode {
  // The flag, the place, the words for its tier and its code: "🇯🇵 日本 东京 免费 n1".
  QString name() const;
  // The name, then the node's id and the operators of its entry line. The core uses it as the outbound's tag.
  QString tag() const;
  QString link(const QString& uuid, const QString& title) const;
  bool isOpenTo(const QString& accountTier) const;

  QString cc;
  QString country;
  QString place;
  QString code;
  QString tier;
  QString isps;  // Letters for the operators whose customers it suits; empty for all.
  bool residential = false;
  double rate = 1;

  bool online = true;  // Only what the catalogue says.
  QString address;
  int port = 1;
  std::shared_ptr<SocksNode> process;
};

class Fleet {
public:
  static constexpr int kAll = 30;

  Fleet();

  // Keeps the first `count` nodes only, and starts them. The first three are a free, a VIP and an SVIP one.
  void start(int count);

  // Share links to the running free nodes, for a client without a subscription.
  QStringList fallbackLinks() const;

  QList<FleetNode> nodes;
};

}  // namespace vesk::sandbox
