#include "features/profile/widget/json_editor_model.h"

namespace vesk {
namespace {

constexpr Duration kQuiet = 500ms;
constexpr Duration kSettle = 150ms;

}  // namespace

JsonEditorModel::JsonEditorModel(Clock& clock, OpenedJson opened, std::function<void(const Json&)> onChanged)
    : data(std::move(opened.value)),
      onChanged(std::move(onChanged)),
      expanded(std::move(opened.expanded)),
      rows(std::move(opened.rows)),
      m_changeTimer(this, clock),
      m_searchTimer(this, clock),
      m_revealTimer(this, clock) {}

void JsonEditorModel::refreshRows() {
  rows.set(visibleRows(data, expanded.get()));
}

void JsonEditorModel::changed() {
  refreshRows();
  m_pending = [this] { onChanged(Json::parse(data.dump())); };
  m_changeTimer.start(kQuiet, [this] { flush(); });
}

void JsonEditorModel::parseSoon(const QString& typed) {
  m_pending = [this, typed] {
    const std::optional<Json> parsed = tryParseJson(typed.toUtf8());
    if (!parsed) {
      invalid.set(true);
      return;
    }
    data = *parsed;
    try {
      onChanged(data);
      invalid.set(false);
    } catch (const std::exception&) {
      invalid.set(true);
    }
    refreshRows();
  };
  m_changeTimer.start(kQuiet, [this] { flush(); });
}

void JsonEditorModel::flush() {
  m_changeTimer.stop();
  if (const auto pending = std::exchange(m_pending, nullptr)) pending();
}

void JsonEditorModel::toggle(const JsonPath& path) {
  QSet<QString> open = expanded.get();
  const QString key = pathKey(path);
  open.contains(key) ? void(open.remove(key)) : void(open.insert(key));
  expanded.set(open);
  refreshRows();
}

void JsonEditorModel::search(const QString& query) {
  m_searchTimer.start(kQuiet, [this, query] {
    m_matches.clear();
    m_current.reset();
    currentRow.set(std::nullopt);
    if (query.isEmpty()) {
      matchedKeys.set({});
      matchCount.set(std::nullopt);
      return;
    }
    const JsonMatches found = findMatchingKeys(data, query);
    m_matches = found.paths;
    matchedKeys.set(found.keys);
    matchCount.set(int(found.paths.size()));
    if (m_matches.isEmpty()) return;
    m_current = 0;
    reveal();
  });
}

void JsonEditorModel::step(bool forward) {
  if (m_matches.isEmpty()) return;
  const int last = int(m_matches.size()) - 1;
  if (forward) {
    m_current = !m_current || *m_current == last ? 0 : *m_current + 1;
  } else {
    m_current = !m_current || *m_current == 0 ? last : *m_current - 1;
  }
  reveal();
}

void JsonEditorModel::reveal() {
  const JsonPath& match = m_matches.at(*m_current);
  QSet<QString> open = expanded.get();
  if (expandParents(open, match)) {
    expanded.set(open);
    refreshRows();
  }
  // The rows just opened are laid out first, so the view can glide all the way to the match.
  const int row = rowNumberOf(data, open, match);
  m_revealTimer.start(kSettle, [this, row] {
    currentRow.set(std::nullopt);
    currentRow.set(row);
  });
}

}  // namespace vesk
