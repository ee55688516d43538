// The nodes: all of them in the catalogue, and those of an account's tier in its subscription.
#include "sandbox/service/routes/routes.h"

namespace vesk::sandbox {
namespace {

// A gigabyte here is 2^30 bytes, so 1.5 becomes 1,610,612,736. The cast drops a fraction of a
// byte.
qint64 inBytes(double gigabytes) {
  return static_cast<qint64>(gigabytes * (1 << 30));
}

// The account has one usage figure, so it is split into a tenth up and nine tenths down: 10 GB
// used reads as 1 and 9, and a client that adds them gets the 10 back. An expiry of 0 stands for a
// free account or one without a valid date.
QString usageHeader(const Account& account) {
  return QString("upload=%1; download=%2; total=%3; expire=%4")
      .arg(inBytes(account.usedGb * 0.1))
      .arg(inBytes(account.usedGb * 0.9))
      .arg(inBytes(account.quotaGb() + account.extraGb))
      .arg(account.isPaid() && account.expiresAt.isValid() ? account.expiresAt.toSecsSinceEpoch() : 0);
}

Response subscriptionAddress(ServiceState& state, const Request& request) {
  const QString url = state.webOrigin + "/sub/" + state.accounts.authenticate(request).subscriptionId;
  return jsonResponse({{"subscription_url", url}});
}

// The account is found by the id in the address alone, with no token. The same id serves as the
// user id in the links.
Response subscription(ServiceState& state, const Request& request) {
  const Account* account =
      state.accounts.find([&](const Account& each) { return each.subscriptionId == request.params["uuid"]; });
  if (!account) throw Refusal{404, "No such subscription"};
  QStringList links;
  for (const FleetNode& node : state.fleet.nodes) {
    // The tag becomes the link's title, which is how a client learns the node's id and operators.
    if (node.isOpenTo(account->activeTier())) links.append(node.link(account->subscriptionId, node.tag()));
  }
  // The body is the list of links, one per line, encoded in Base64 as a whole. The headers carry
  // the profile's title, usage and addresses.
  return {200,
          "text/plain; charset=utf-8",
          links.join('\n').toUtf8().toBase64(),
          {{"profile-title", "base64:" + QByteArray("Vesk").toBase64()},
           {"profile-update-interval", "12"},
           {"subscription-userinfo", usageHeader(*account)},
           {"profile-web-page-url", "https://www.vesk.example/account"},
           {"support-url", "https://www.vesk.example/support"}}};
}

Response catalogue(ServiceState& state, const Request&) {
  Json nodes = Json::array();
  for (const FleetNode& node : state.fleet.nodes) {
    // The size is read before the entry is added, so ids run from 1 in fleet order.
    nodes.push_back({{"id", nodes.size() + 1},
                     {"name", node.name()},
                     {"cc", node.cc},
                     {"region", node.country},
                     {"online", node.online},
                     {"rate", node.rate},
                     {"protocol", "vless"},
                     {"tier", node.tier},
                     {"group", node.tier},
                     {"type", node.residential ? "residential" : "datacenter"},
                     {"residential", node.residential}});
  }
  return jsonResponse({{"nodes", nodes}});
}

// Lists the countries that have a node above the free tier, in order of first appearance. Name and
// code are compared together, so the several nodes of Hong Kong give one entry.
Response showcase(ServiceState& state, const Request&) {
  QList<Json> regions;
  for (const FleetNode& node : state.fleet.nodes) {
    const Json region{{"name", node.country}, {"cc", node.cc}};
    if (node.tier != "free" && !regions.contains(region)) regions.append(region);
  }
  return jsonResponse(regions);
}

}  // namespace

void addNodeRoutes(Router& router) {
  router.get("/api/user/subscription", subscriptionAddress);
  router.get("/sub/{uuid}", subscription);
  router.get("/api/nodes/status", catalogue);
  router.get("/api/nodes/showcase", showcase);
}

}  // namespace vesk::sandbox
