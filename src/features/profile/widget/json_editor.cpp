#include "features/profile/widget/json_editor.h"

#include <QClipboard>
#include <QGuiApplication>

#include "features/profile/widget/json_tree_row.h"
#include "ui/controls/editor.h"
#include "ui/kit.h"
#include "ui/layout/lazy_column.h"

namespace vesk {
namespace {

using Model = std::shared_ptr<JsonEditorModel>;

constexpr Color kInvalid(0xFFD32F2F);

View viewSwitch(const Model& model, const State<QString>& shownText) {
  const auto items = [model, shownText] {
    const auto choose = [model, shownText](bool textView) {
      return [model, shownText, textView] {
        if (textView) shownText.set(model->text());
        model->textView.set(textView);
      };
    };
    return QList<MenuItem>{{.label = "Tree", .action = choose(false), .selected = !model->textView.get()},
                           {.label = "Text", .action = choose(true), .selected = model->textView.get()}};
  };
  const View current =
      row(text([model] { return QString(model->textView.get() ? "text" : "tree"); }).fontSize(16),
          icon(icons::arrowDropDown, 20));
  return row(menuButton(icons::accountTree, "Change editor", items).named("editorKind"), current).spacing(2);
}

View searchField(const Model& model) {
  const State<QString> query;
  const View field =
      editor(query, {.hint = "Search", .onChange = [model](const QString& typed) { model->search(typed); }})
          .maxWidth(100)
          .named("jsonSearch");
  return row(icon(icons::search, 18), field,
             iconButton(
                 icons::arrowDownward, "Next", [model] { model->step(true); }, 18),
             iconButton(
                 icons::arrowUpward, "Previous", [model] { model->step(false); }, 18))
      .spacing(4)
      .padding(6, 0)
      .radius(8)
      .background(Color(0xFF000000))
      .color(Color(0xFFFFFFFF));
}

View header(const Model& model, const State<QString>& text) {
  const Observable<bool> treeView = model->textView.map(std::logical_not());
  const View results = ::vesk::text([model] {
                         return QString("%1 results").arg(model->matchCount.get().value_or(0));
                       }).visibleWhile([model] { return model->matchCount.get().has_value(); });
  const auto copy = [model] {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(encodeJson(model->data, 1)));
  };
  // On a narrow page the actions go to a line of their own.
  const View title = row(::vesk::text("Config Editor:  ").maxLines(1), viewSwitch(model, text)).height(36);
  return wrap(title,
              row(iconButton(icons::formatAlignLeft, "Format", [model, text] { text.set(model->text()); })
                      .visibleWhile(model->textView),
                  results, searchField(model).visibleWhile(treeView),
                  iconButton(icons::unfoldMore, "Expand All",
                             [model] {
                               model->expanded.set(allContainers(model->data));
                               model->refreshRows();
                             })
                      .visibleWhile(treeView),
                  iconButton(icons::unfoldLess, "Collapse All",
                             [model] {
                               model->expanded.set({});
                               model->refreshRows();
                             })
                      .visibleWhile(treeView),
                  iconButton(icons::contentCopy, "Copy", copy))
                  .spacing(6)
                  .height(36))
      .justify(Justify::spaceBetween)
      .spacing(6)
      .padding(8, 4)
      .background(colors::primary)
      .color(colors::onPrimary)
      .leftToRight();
}

View treeView(const Model& model) {
  const View rows =
      lazyColumn(Observable<QList<JsonRow>>(model->rows), kJsonRowHeight, [model](const JsonRow& node) {
        return jsonTreeRow(model, node);
      }).minWidth([model] { return jsonTreeWidth(model->rows.get()); });
  const View list = scrollView(scrollView(rows, {.axis = Qt::Horizontal}));
  auto* scroll = static_cast<ScrollView*>(list.element());
  model->currentRow.listen(list.element(), [scroll](const std::optional<int>& row) {
    if (row) scroll->scrollTo(std::max(0, *row * kJsonRowHeight - 90));
  });
  return list;
}

View textView(const Model& model, const State<QString>& text) {
  return editor(text, {.minLines = 12,
                       .maxLines = 1 << 20,
                       .onChange = [model](const QString& typed) { model->parseSoon(typed); }})
      .fontSize(16)
      .padding(8)
      .named("jsonText");
}

}  // namespace

JsonEditor jsonEditor(Container& container, OpenedJson value, std::function<void(const Json&)> onChanged) {
  const auto model =
      std::make_shared<JsonEditorModel>(container.get(clockProvider), std::move(value), std::move(onChanged));
  // The text view is filled as it is chosen: a configuration of thousands of nodes is megabytes of text,
  // and laying it out for a view nobody looks at held up the opening of the editor.
  const State<QString> text;
  const View body = stack(treeView(model).visibleWhile(model->textView.map(std::logical_not())),
                          textView(model, text).visibleWhile(model->textView));
  const View frame = column(header(model, text), body.expand())
                         .border([model] { return model->invalid.get() ? kInvalid : colors::primary; },
                                 [model] { return model->invalid.get() ? 2.0 : 1.0; })
                         .radius(4);
  // The model lives as long as the view.
  watch(frame.element(), [model] { (void)model->textView.get(); });
  return {frame, [model] { model->flush(); }};
}

}  // namespace vesk
