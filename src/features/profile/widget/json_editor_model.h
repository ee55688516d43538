// What the configuration editor's views share: the value, which nodes are open, the search, and the one
// timer that reports edits.
#pragma once

#include "base/observable.h"
#include "base/timer.h"
#include "features/profile/model/json_tree.h"

namespace vesk {

struct JsonEditorModel : Owner {
  JsonEditorModel(Clock& clock, OpenedJson opened, std::function<void(const Json&)> onChanged);

  void changed();                        // After an edit of the tree: rebuilds the rows and reports soon.
  void parseSoon(const QString& typed);  // After an edit of the text.
  void flush();

  void toggle(const JsonPath& path);
  void search(const QString& query);
  void step(bool forward);  // To the next or previous match.
  QString text() const { return stringifyData(data); }
  void refreshRows();  // After a change of what is expanded.

  Json data;
  std::function<void(const Json&)> onChanged;
  State<QSet<QString>> expanded;
  State<QList<JsonRow>> rows;
  State<bool> textView{false};
  State<bool> invalid{false};
  State<QSet<QString>> matchedKeys;
  State<std::optional<int>> matchCount;
  State<std::optional<int>> currentRow;  // Of the current match, 1-based, for the view to scroll to.

private:
  void reveal();

  Timer m_changeTimer;
  Timer m_searchTimer;
  Timer m_revealTimer;
  std::function<void()> m_pending;  // What the change timer will do.
  QList<JsonPath> m_matches;
  std::optional<int> m_current;
};

}  // namespace vesk
