// The edits that the configuration editor's rows and their menus make. Each works on the value in place.
#pragma once

#include "features/profile/model/json_tree.h"

namespace vesk {

struct NodeMenuEntry {
  enum class Kind { label, choice, separator };

  Kind kind = Kind::choice;
  QString label;
  QString choice;  // "delete", "map", "list", "string", "num", "bool", a template's name, or group___block.
};
QList<NodeMenuEntry> nodeMenu(JsonRow::Kind kind, const QString& keyPath);

// Each gives false when it changed nothing.
bool applyChoice(Json& root, const JsonPath& path, const QString& choice);
bool setValue(Json& root, const JsonPath& path, Json value);
bool renameKey(Json& root, const JsonPath& path, const QString& key);  // To the end of its object.

inline constexpr const char* kNewKey = "new_key_added";

}  // namespace vesk
