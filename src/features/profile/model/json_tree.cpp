#include "features/profile/model/json_tree.h"

#include <QRegularExpression>

namespace vesk {
namespace {

using Kind = JsonRow::Kind;

bool isContainer(const Json& value) {
  return value.is_object() || value.is_array();
}

Kind kindOf(const Json& value) {
  if (value.is_object()) return Kind::object;
  return value.is_array() ? Kind::array : Kind::scalar;
}

JsonPath child(JsonPath path, const PathStep& step) {
  path.append(step);
  return path;
}

QString quoted(const QString& text) {
  return QString::fromStdString(Json(text.toStdString()).dump());
}

QString keyOf(const Json::const_iterator& member) {
  return QString::fromStdString(member.key());
}

void addRows(QList<JsonRow>& rows, const Json& value, const JsonPath& path, bool inArray,
             const QSet<QString>& expanded) {
  JsonRow row{.path = path, .kind = kindOf(value), .inArray = inArray};
  row.expanded = row.kind != Kind::scalar && expanded.contains(pathKey(path));
  if (row.kind == Kind::scalar) {
    row.value = value;
  } else if (row.kind == Kind::array) {
    row.summary = QString("[%1]").arg(value.size());
  } else if (!row.expanded) {
    row.summary = childSummary(value);
  }
  rows.append(row);
  if (!row.expanded) return;
  if (value.is_object()) {
    for (auto member = value.begin(); member != value.end(); ++member) {
      addRows(rows, *member, child(path, {keyOf(member)}), false, expanded);
    }
  } else {
    for (int index = 0; index < int(value.size()); ++index) {
      addRows(rows, value[std::size_t(index)], child(path, {{}, index}), true, expanded);
    }
  }
}

void collectContainers(QSet<QString>& keys, const Json& value, const JsonPath& path) {
  if (!isContainer(value)) return;
  keys.insert(pathKey(path));
  if (value.is_object()) {
    for (auto member = value.begin(); member != value.end(); ++member) {
      collectContainers(keys, *member, child(path, {keyOf(member)}));
    }
  } else {
    for (int index = 0; index < int(value.size()); ++index) {
      collectContainers(keys, value[std::size_t(index)], child(path, {{}, index}));
    }
  }
}

void search(JsonMatches& found, const Json& value, const QString& query, const JsonPath& path) {
  if (value.is_object()) {
    for (auto member = value.begin(); member != value.end(); ++member) {
      const QString key = keyOf(member);
      const bool matches = key.toLower().contains(query) ||
                           (member->is_string() && plainText(*member).toLower().contains(query));
      if (matches) {
        found.keys.insert(key);
        found.paths.append(child(path, {key}));
      }
      search(found, *member, query, child(path, {key}));
    }
  } else if (value.is_array()) {
    for (int index = 0; index < int(value.size()); ++index) {
      search(found, value[std::size_t(index)], query, child(path, {{}, index}));
    }
  }
}

// Counts the rows before the target, the target included; false once it is found.
bool countRows(int& count, const Json& value, const JsonPath& path, const JsonPath& target,
               const QSet<QString>& expanded) {
  if (value.is_object()) {
    for (auto member = value.begin(); member != value.end(); ++member) {
      ++count;
      const JsonPath at = child(path, {keyOf(member)});
      if (at == target) return false;
      if (isContainer(*member) && expanded.contains(pathKey(at)) &&
          !countRows(count, *member, at, target, expanded))
        return false;
    }
  } else if (value.is_array()) {
    for (int index = 0; index < int(value.size()); ++index) {
      ++count;
      const JsonPath at = child(path, {{}, index});
      if (at == target) return false;
      const Json& element = value[std::size_t(index)];
      if (isContainer(element) && expanded.contains(pathKey(at)) &&
          !countRows(count, element, at, target, expanded))
        return false;
    }
  }
  return true;
}

}  // namespace

QString pathKey(const JsonPath& path) {
  QStringList steps;
  for (const PathStep& step : path) steps.append(step.text());
  return "[" + steps.join(", ") + "]";
}

QString keyPath(const JsonPath& path) {
  QStringList keys;
  for (const PathStep& step : path) {
    if (!step.isIndex()) keys.append(step.key);
  }
  return keys.join('.');
}

Json* nodeAt(Json& root, const JsonPath& path) {
  Json* node = &root;
  for (qsizetype at = 1; at < path.size(); ++at) {
    const PathStep& step = path[at];
    if (step.isIndex()) {
      if (!node->is_array() || step.index >= int(node->size())) return nullptr;
      node = &(*node)[std::size_t(step.index)];
    } else {
      if (!node->is_object() || !node->contains(step.key.toStdString())) return nullptr;
      node = &(*node)[step.key.toStdString()];
    }
  }
  return node;
}

QString plainText(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  QStringList parts;
  if (value.is_object()) {
    for (auto member = value.begin(); member != value.end(); ++member) {
      parts.append(keyOf(member) + ": " + plainText(*member));
    }
    return "{" + parts.join(", ") + "}";
  }
  if (value.is_array()) {
    for (const Json& element : value) parts.append(plainText(element));
    return "[" + parts.join(", ") + "]";
  }
  return QString::fromStdString(value.dump());
}

QString childSummary(const Json& object) {
  const auto present = [&object](const char* key) { return object.contains(key) && !object[key].is_null(); };
  const QString type = present("type") ? plainText(object["type"]) : QString();
  const QString tag = present("tag") ? plainText(object["tag"]) : plainText(object).left(20) + "...";
  return "{" + type + " [" + tag + "]}";
}

QString stringifyData(const Json& value, int depth, bool isLast) {
  const QString level(depth * 2, ' ');
  const QString memberIndent = level + "  ";
  QString text;
  if (value.is_object()) {
    text = level + "{\n";
    std::size_t at = 0;
    for (auto member = value.begin(); member != value.end(); ++member) {
      text += memberIndent + quoted(keyOf(member)) + ": " +
              stringifyData(*member, depth + 1, ++at == value.size()) + "\n";
    }
    text += level + "}";
  } else if (value.is_array()) {
    text = level + "[";
    for (std::size_t at = 0; at < value.size(); ++at) {
      const Json& element = value[at];
      text += "\n" + (isContainer(element) ? QString() : memberIndent) +
              stringifyData(element, depth + 1, at + 1 == value.size());
    }
    text += "\n" + level + "]";
  } else {
    text = QString::fromStdString(value.dump());
  }
  return isLast ? text : text + ",";
}

Json scalarFromText(const QString& typed) {
  static const QRegularExpression decimal(R"(^[+-]?\d+$)");
  static const QRegularExpression hexadecimal(R"(^([+-]?)0[xX]([0-9a-fA-F]+)$)");
  static const QRegularExpression real(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
  bool fits = false;
  if (decimal.match(typed).hasMatch()) {
    const qint64 number = typed.toLongLong(&fits);
    if (fits) return number;
  }
  if (const auto hex = hexadecimal.match(typed); hex.hasMatch()) {
    const qint64 number = hex.captured(2).toLongLong(&fits, 16);
    if (fits) return hex.captured(1) == "-" ? -number : number;
  }
  if (real.match(typed).hasMatch()) return typed.toDouble();
  return typed.toStdString();
}

QString scalarText(const Json& value) {
  return plainText(value);
}

QList<JsonRow> visibleRows(const Json& root, const QSet<QString>& expanded) {
  QList<JsonRow> rows;
  addRows(rows, root, kRootPath, false, expanded);
  return rows;
}

OpenedJson::OpenedJson(Json opened)
    : value(std::move(opened)),
      expanded(
          {pathKey(kRootPath), pathKey({{"config"}, {"outbounds"}}), pathKey({{"config"}, {"endpoints"}})}),
      rows(visibleRows(value, expanded)) {}

QSet<QString> allContainers(const Json& root) {
  QSet<QString> keys;
  collectContainers(keys, root, kRootPath);
  keys.insert(pathKey(kRootPath));
  return keys;
}

JsonMatches findMatchingKeys(const Json& root, const QString& query) {
  JsonMatches found;
  search(found, root, query.toLower(), kRootPath);
  return found;
}

int rowNumberOf(const Json& root, const QSet<QString>& expanded, const JsonPath& target) {
  int count = 1;
  countRows(count, root, kRootPath, target, expanded);
  return count;
}

bool expandParents(QSet<QString>& expanded, const JsonPath& path) {
  bool added = false;
  for (qsizetype length = path.size() - 1; length >= 1; --length) {
    const QString key = pathKey(path.first(length));
    if (!expanded.contains(key)) {
      expanded.insert(key);
      added = true;
    }
  }
  return added;
}

}  // namespace vesk
