// Reads subscriptions (share links, plain or Base64, or outbound JSON) and configuration files.
// Every function throws Refusal for what it cannot read.
#pragma once

#include "sandbox/core/common.h"

#include <vector>

namespace vesk::sandbox {

struct Node {
  std::string tag;
  std::string type;
  std::string host;
  int port = 0;
  bool usesRealityVision = false;  // What a transport policy applies to.
};

// A configuration: an object whose "outbounds" hold at least one node.
Json parseConfig(const QByteArray& content);

// The nodes of a configuration in its order, without the hidden ones.
std::vector<Node> visibleNodes(const Json& config);

Node nodeOfLink(const QString& link);

QByteArray readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

}  // namespace vesk::sandbox
