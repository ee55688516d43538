/*
 * Builds the fixed list of nodes and turns them into names, tags and share links. The constructor
 * gives out loopback addresses, but a node has port 1 until start() creates its process and copies
 * the real port. Links and tags must therefore be made after start(). A tag extends the name, and
 * a link takes its title from the caller.
 */
#include "sandbox/service/fleet.h"

#include <QUrl>

namespace vesk::sandbox {
namespace {

// The position is the rank that isOpenTo() compares, so a new tier must go in at its place in the
// order.
const QStringList kTiersAscending{"free", "vip", "svip"};

QString flagOf(const QString& cc) {
  // Shifts two lowercase letters into the regional indicators: in "jp", j is 9 past a and p is 15,
  // which gives 🇯🇵. Capitals or a shorter code would break the arithmetic.
  const char32_t letters[] = {U'🇦' + (cc[0].unicode() - 'a'), U'🇦' + (cc[1].unicode() - 'a')};
  return QString::fromUcs4(letters, 2);
}

QList<FleetNode> demoNodes() {
  // The order matters twice: start() keeps a prefix of this list, and the position becomes the
  // last number of the address.
  return {{"jp", "日本", "东京", "n1", "free"},
          {"hk", "香港", "", "n11", "vip"},
          {"us", "美国", "洛杉矶", "n61", "svip"},
          {"jp", "日本", "东京", "n12", "vip"},
          {"sg", "新加坡", "", "n2", "free"},
          {"sg", "新加坡", "", "n13", "vip"},
          {"us", "美国", "洛杉矶", "n3", "free"},
          {"hk", "香港", "", "n14", "vip", "tu"},
          {"hk", "香港", "", "n15", "vip", "c"},
          {"hk", "香港", "", "n62", "svip", "tuc"},
          {"hk", "香港", "", "n51", "svip", "", true, 2},
          {"jp", "日本", "大阪", "n16", "vip"},
          {"jp", "日本", "东京", "n17v6", "vip", "", false, 0.5},
          {"jp", "日本", "东京", "n63", "svip", "tuc"},
          {"sg", "新加坡", "", "n18", "vip", "uc"},
          {"sg", "新加坡", "", "n64", "svip"},
          {"tw", "台湾", "台北", "n19", "vip"},
          {"tw", "台湾", "台北", "n52", "svip", "", true, 2},
          {"us", "美国", "圣何塞", "n20", "vip"},
          {"us", "美国", "纽约", "n21", "vip"},
          {"us", "美国", "西雅图", "n75", "svip", "", true, 2},
          {"kr", "韩国", "首尔", "n22", "vip"},
          {"kr", "韩国", "首尔", "n65", "svip"},
          {"de", "德国", "法兰克福", "n4", "free"},
          {"de", "德国", "法兰克福", "n23", "vip"},
          {"gb", "英国", "伦敦", "n24", "vip"},
          {"fr", "法国", "巴黎", "n25", "vip"},
          {"au", "澳大利亚", "悉尼", "n26", "vip", "", false, 1.5},
          {"ca", "加拿大", "多伦多", "n27", "vip"},
          {"tr", "土耳其", "伊斯坦布尔", "n28", "vip"}};
}

}  // namespace

QString FleetNode::name() const {
  QStringList words{flagOf(cc), country, place};
  if (tier == "free") words.append("免费");
  if (tier == "svip") words.append(residential ? "家宽" : "尊享");
  words.append(code);
  // A node without a place would otherwise leave a double space. The node n11 becomes "🇭🇰 香港 n11",
  // as VIP has no word of its own.
  words.removeAll(QString());
  return words.join(' ');
}

QString FleetNode::tag() const {
  return QString("%1 §nid=%2:%3").arg(name(), address).arg(port) + (isps.isEmpty() ? "" : "&isp=" + isps);
}

QString FleetNode::link(const QString& uuid, const QString& title) const {
  return QString("vless://%1@%2:%3").arg(uuid, address).arg(port) +
         "?type=tcp&security=reality&encryption=none&flow=xtls-rprx-vision&sni=www.site.example#" +
         QUrl::toPercentEncoding(title);
}

bool FleetNode::isOpenTo(const QString& accountTier) const {
  // An unknown account tier has index -1 and opens nothing here. A VIP account has 1, which covers
  // free (0) and vip (1) but not svip (2).
  return kTiersAscending.indexOf(tier) <= kTiersAscending.indexOf(accountTier);
}

Fleet::Fleet() : nodes(demoNodes()) {
  for (int index = 0; index < nodes.size(); ++index)
    nodes[index].address = QString("127.0.1.%1").arg(index + 1);
}

void Fleet::start(int count) {
  // Dropped nodes are gone for good: a later call with a larger count does not bring them back.
  nodes = nodes.mid(0, count);
  for (FleetNode& node : nodes) {
    // Shared, because copies of a FleetNode must refer to the same process.
    node.process = std::make_shared<SocksNode>(node.address);
    node.port = node.process->port();
  }
}

QStringList Fleet::fallbackLinks() const {
  QStringList links;
  for (const FleetNode& node : nodes) {
    if (!node.process || node.tier != "free") continue;
    links.append(node.link("00000000-0000-4000-8000-000000000000", "vesk-boot-" + node.code + '-' + node.cc));
  }
  return links;
}

}  // namespace vesk::sandbox
