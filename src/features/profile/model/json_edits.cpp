#include "features/profile/model/json_edits.h"

#include "features/profile/model/json_templates.h"

namespace vesk {
namespace {

using Kind = JsonRow::Kind;

bool isOutboundList(Kind kind, const QString& keyPath) {
  return kind == Kind::array && (keyPath == "config.outbounds" || keyPath == "config.endpoints");
}

// Where a new member or element goes.
void insertInto(Json& node, Json value) {
  if (node.is_object()) {
    node[kNewKey] = std::move(value);
  } else {
    node.push_back(std::move(value));
  }
}

// Json's own == takes 1 for 1.0, but an edit from one to the other is a change.
bool isSame(const Json& a, const Json& b) {
  return a.is_number_float() == b.is_number_float() && a == b;
}

}  // namespace

QList<NodeMenuEntry> nodeMenu(Kind kind, const QString& keyPath) {
  using Entry = NodeMenuEntry;
  QList<Entry> entries;
  const bool root = keyPath == "config";
  const bool outboundList = isOutboundList(kind, keyPath);
  if (!root && kind != Kind::scalar) {
    entries.append({Entry::Kind::label, kind == Kind::object ? "Insert" : "Append"});
    if (outboundList) {
      for (const QString& name : JsonTemplates::outboundNames())
        entries.append({.label = name, .choice = name});
      entries.append({Entry::Kind::separator});
    }
    if (kind == Kind::object && JsonTemplates::blockGroups().contains(keyPath)) {
      for (const QString& name : JsonTemplates::blockNames(keyPath)) {
        entries.append({.label = name, .choice = keyPath + "___" + name});
      }
      entries.append({Entry::Kind::separator});
    }
    if (!outboundList) {
      entries.append({.label = "String", .choice = "string"});
      entries.append({.label = "Number", .choice = "num"});
      entries.append({.label = "Boolean", .choice = "bool"});
      entries.append({.label = "object", .choice = "map"});
      entries.append({.label = "List", .choice = "list"});
    }
  }
  entries.append({Entry::Kind::separator});
  if (!root && !outboundList) entries.append({.label = "Delete", .choice = "delete"});
  return entries;
}

bool applyChoice(Json& root, const JsonPath& path, const QString& choice) {
  Json* node = nodeAt(root, path);
  if (!node) return false;
  if (choice == "delete") {
    Json* parent = path.size() > 1 ? nodeAt(root, path.first(path.size() - 1)) : nullptr;
    if (!parent) return false;
    if (path.last().isIndex()) {
      parent->erase(std::size_t(path.last().index));
    } else {
      parent->erase(path.last().key.toStdString());
    }
    return true;
  }
  if (!node->is_object() && !node->is_array()) return false;
  if (choice == "map" || choice == "list") {
    insertInto(*node, choice == "map" ? Json::object() : Json::array());
    return true;
  }
  if (choice == "string" || choice == "num" || choice == "bool") {
    insertInto(*node, JsonTemplates::newValue(choice));
    return true;
  }
  if (const qsizetype split = choice.indexOf("___"); split > 0 && node->is_object()) {
    const Json block = JsonTemplates::block(choice.left(split), choice.mid(split + 3));
    if (block.is_null()) return false;
    for (auto member = block.begin(); member != block.end(); ++member) (*node)[member.key()] = *member;
    return true;
  }
  const Json outbound = JsonTemplates::outbound(choice);
  if (outbound.is_null() || !node->is_array()) return false;
  node->push_back(outbound);
  return true;
}

bool setValue(Json& root, const JsonPath& path, Json value) {
  Json* node = nodeAt(root, path);
  if (!node || isSame(*node, value)) return false;
  *node = std::move(value);
  return true;
}

bool renameKey(Json& root, const JsonPath& path, const QString& key) {
  if (path.size() < 2 || path.last().isIndex()) return false;
  Json* parent = nodeAt(root, path.first(path.size() - 1));
  const std::string old = path.last().key.toStdString();
  if (!parent || !parent->contains(old)) return false;
  Json value = (*parent)[old];
  parent->erase(old);
  parent->erase(key.toStdString());
  (*parent)[key.toStdString()] = std::move(value);
  return true;
}

}  // namespace vesk
