// The configuration editor's value as a tree of rows: paths, the rows that show, their summaries, the text
// form and search. The edits are in json_edits.h.
#pragma once

#include <QSet>
#include <QStringList>

#include "base/json.h"

namespace vesk {

// A member's key, or an element's index. The root is the step "config".
struct PathStep {
  QString key;
  int index = -1;

  bool isIndex() const { return index >= 0; }
  QString text() const { return isIndex() ? QString::number(index) : key; }
  bool operator==(const PathStep&) const = default;
};
using JsonPath = QList<PathStep>;

inline const JsonPath kRootPath{{"config"}};

QString pathKey(const JsonPath& path);  // "[config, outbounds, 0, tls]": what the expansion set holds.
QString keyPath(const JsonPath& path);  // "config.outbounds.tls": what menus and choices follow.

// Null when the path leads nowhere. The first step stands for `root` itself.
Json* nodeAt(Json& root, const JsonPath& path);

QString plainText(const Json& value);      // {a: 1, b: [x]}
QString childSummary(const Json& object);  // {vless [proxy-a]}, for a collapsed object.

// The text view's form: two blanks a level, and nested values on the line of their key.
QString stringifyData(const Json& value, int depth = 0, bool isLast = true);

// What a value field commits: a number where the text reads as one, else the text.
Json scalarFromText(const QString& typed);
QString scalarText(const Json& value);  // The field's text: a text unquoted, null as "null".

struct JsonRow {
  enum class Kind { object, array, scalar };

  JsonPath path;
  Kind kind = Kind::scalar;
  bool inArray = false;
  bool expanded = false;
  QString summary;  // Of a container.
  Json value;       // Of a scalar.

  int depth() const { return int(path.size()) - 1; }
  bool operator==(const JsonRow&) const = default;
};

QList<JsonRow> visibleRows(const Json& root, const QSet<QString>& expanded);
QSet<QString> allContainers(const Json& root);  // The path keys of every object and array.

// A value as the editor opens it: the root, the outbounds and the endpoints expanded. For thousands of nodes
// this takes a while, so it can be made on a worker.
struct OpenedJson {
  explicit OpenedJson(Json opened);

  Json value;
  QSet<QString> expanded;
  QList<JsonRow> rows;
};

struct JsonMatches {
  QSet<QString> keys;     // Every key text that matched, highlighted wherever it appears.
  QList<JsonPath> paths;  // In document order.
};
// Keys, and text values of members, that contain the query in any case. Array elements are not searched.
JsonMatches findMatchingKeys(const Json& root, const QString& query);

// The 1-based row of a path among the visible ones.
int rowNumberOf(const Json& root, const QSet<QString>& expanded, const JsonPath& target);
// Puts the path keys of every ancestor of `path` in; true when one was missing.
bool expandParents(QSet<QString>& expanded, const JsonPath& path);

}  // namespace vesk
