#include "features/profile/widget/json_tree_row.h"

#include <QWidget>

#include "base/post.h"
#include "features/profile/model/json_edits.h"
#include "features/profile/model/json_templates.h"
#include "ui/controls/editor.h"
#include "ui/kit.h"

namespace vesk {
namespace {

using Model = std::shared_ptr<JsonEditorModel>;
using Kind = JsonRow::Kind;

constexpr int kIndent = 18;

// Runs `commit` when the Qt editor inside `field` loses the keyboard.
class FocusOut : public QObject {
public:
  FocusOut(QWidget* editor, std::function<void()> commit) : QObject(editor), m_commit(std::move(commit)) {
    editor->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) m_commit();
    return false;
  }

private:
  std::function<void()> m_commit;
};

// A text that turns into a field when pressed. Only a changed text is committed, except for a new key, which
// starts out editing.
View inPlaceField(const QString& shown, Observable<bool> highlighted, bool startEditing, int maxWidth,
                  std::function<void(const QString&)> commit) {
  const State<bool> editing(startEditing);
  const State<QString> typed(startEditing ? QString() : shown);
  const View field = editor(typed, {.onSubmit = [] {}}).maxWidth(maxWidth).minWidth(20).named("jsonField");
  const auto finish = [editing, typed, shown, startEditing, commit] {
    if (!editing.get()) return;
    editing.set(false);
    const QString trimmed = typed.get().trimmed();
    if (startEditing || trimmed != shown) commit(trimmed);
  };
  if (QWidget* proxy = field.element()->focusProxy()) new FocusOut(proxy, finish);
  field.onKey([finish](const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    finish();
    return true;
  });
  const View label =
      text(shown.isEmpty() ? QString(" ") : shown)
          .maxLines(1)
          .minWidth(shown.isEmpty() ? maxWidth : 0)  // An empty text can still be pressed.
          .padding(2, 0)
          .background([highlighted] { return highlighted.get() ? colors::errorContainer : Color(); })
          .onTap([editing, field] {
            editing.set(true);
            field.element()->setFocus();
          });
  if (startEditing) field.autofocus();
  return stack(label.visibleWhile(editing.map(std::logical_not())), field.visibleWhile(editing));
}

// After the event that led to it: the edit rebuilds the row, and with it the control that is handling the
// event.
void editLater(const Model& model, std::function<bool(Json&)> edit) {
  post(model.get(), [model, edit] {
    if (edit(model->data)) model->changed();
  });
}

View choiceField(const Model& model, const JsonRow& node, const QStringList& choices) {
  const QString current = scalarText(node.value);
  QList<Choice> items;
  qsizetype selected = choices.indexOf(current);
  if (selected < 0) {
    items.append({"Select " + keyPath(node.path).remove("config.outbounds")});
    selected = 0;
  }
  const qsizetype offset = items.size();
  for (const QString& choice : choices) items.append({choice.isEmpty() ? QString(" ") : choice});
  return dropdown(items, int(selected), [model, path = node.path, choices, offset](int index) {
    if (index < offset) return;
    const std::string chosen = choices.at(index - offset).toStdString();
    editLater(model, [path, chosen](Json& data) { return setValue(data, path, chosen); });
  });
}

View valueField(const Model& model, const JsonRow& node) {
  const QStringList choices = JsonTemplates::valueChoices(keyPath(node.path));
  if (!choices.isEmpty()) return choiceField(model, node, choices);
  if (node.value.is_boolean()) {
    const bool on = node.value.get<bool>();
    return row(checkbox(on,
                        [model, path = node.path](bool now) {
                          editLater(model, [path, now](Json& data) { return setValue(data, path, now); });
                        }),
               text(on ? "true" : "false"));
  }
  return inPlaceField(
      scalarText(node.value), false, false, node.value.is_number() ? 80 : 400,
      [model, path = node.path](const QString& typed) {
        editLater(model, [path, typed](Json& data) { return setValue(data, path, scalarFromText(typed)); });
      });
}

View keyField(const Model& model, const JsonRow& node) {
  const QString name = node.path.last().text();
  if (node.inArray) {
    return text(name).background([model, name] {
      return model->matchedKeys.get().contains(name) ? colors::secondaryContainer : Color();
    });
  }
  const bool fresh = name == kNewKey;
  const Observable<bool> matched = [model, name] { return model->matchedKeys.get().contains(name); };
  if (node.path.size() == 1) {
    // The root's name belongs to the editor: a new one is reported with the value as it was, and is gone.
    return inPlaceField(name, matched, false, 100,
                        [model](const QString&) { post(model.get(), [model] { model->changed(); }); });
  }
  return inPlaceField(fresh ? QString() : name, matched, fresh, 100,
                      [model, path = node.path](const QString& key) {
                        editLater(model, [path, key](Json& data) { return renameKey(data, path, key); });
                      });
}

Icon menuIcon(const NodeMenuEntry& entry) {
  static const QHash<QString, Icon> byChoice{{"string", icons::textFields}, {"num", icons::numbers},
                                             {"bool", icons::toggleOn},     {"map", icons::dataObject},
                                             {"list", icons::dataArray},    {"delete", icons::deleteOutline}};
  if (entry.kind == NodeMenuEntry::Kind::label) return icons::add;
  // What is left are the outbound templates and the option blocks.
  return byChoice.value(entry.choice, icons::extension);
}

View nodeMenuButton(const Model& model, const JsonRow& node) {
  const auto items = [model, node] {
    QList<MenuItem> entries;
    for (const NodeMenuEntry& entry : nodeMenu(node.kind, keyPath(node.path))) {
      MenuItem item{.label = entry.label,
                    .icon = menuIcon(entry),
                    .separator = entry.kind == NodeMenuEntry::Kind::separator};
      if (entry.kind == NodeMenuEntry::Kind::choice) {
        item.action = [model, path = node.path, choice = entry.choice] {
          editLater(model, [path, choice](Json& data) { return applyChoice(data, path, choice); });
        };
      }
      entries.append(item);
    }
    return entries;
  };
  return menuButton(icons::moreVert, "Add new object", items).named("nodeMenu");
}

}  // namespace

int jsonTreeWidth(const QList<JsonRow>& rows) {
  // Menu, caret and gaps, the widest key and the widest value.
  constexpr int kFixed = 10 + 28 + 20 + 10 + 100 + 20 + 400 + 12;
  int deepest = 0;
  for (const JsonRow& row : rows) deepest = std::max(deepest, row.depth());
  return kFixed + kIndent * (deepest + 1);
}

View jsonTreeRow(const Model& model, const JsonRow& node) {
  const int indent = kIndent * (node.depth() + 1);
  Views parts{gap(10), nodeMenuButton(model, node)};
  if (node.kind == Kind::scalar) {
    parts += {gap(indent + 20), keyField(model, node), text(" :"), gap(5), valueField(model, node)};
  } else {
    const auto toggle = [model, path = node.path] { model->toggle(path); };
    const View caret = icon(node.expanded ? icons::arrowDropDown : icons::arrowRight, 20).onTap(toggle);
    const View summary = text(node.summary, Type::muted).maxLines(1);
    parts += {gap(indent), caret, gap(10)};
    parts += node.inArray ? View(row(keyField(model, node), gap(5), summary).onTap(toggle))
                          : View(row(keyField(model, node), gap(5), summary));
  }
  return row(parts).height(kJsonRowHeight).leftToRight().named("row:" + pathKey(node.path));
}

}  // namespace vesk
