/*
 * Puts a Qt editor inside an element and keeps its text and a State in step, in both directions.
 * Typing passes through takeInput(), which filters and cuts the text, stores it and shows the
 * result again. A change of the state arrives at showValue(), which rewrites the editor if its
 * text differs. The flag m_showing stops that rewriting from being taken for typing. editor()
 * chooses the Qt class by the number of lines and adds the submit key.
 */
#include "ui/controls/editor.h"

#include "ui/overlay/menu.h"
#include "ui/theme/theme.h"

#include <QCommonStyle>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace vesk {
namespace {

QString contentOf(const QLineEdit& edit) {
  return edit.text();
}
QString contentOf(const QTextEdit& edit) {
  return edit.toPlainText();
}
// A password can be selected too, but its hidden text must not reach the clipboard through the
// menu.
bool canCopy(const QLineEdit& edit) {
  return edit.hasSelectedText() && edit.echoMode() == QLineEdit::Normal;
}
bool canCopy(const QTextEdit& edit) {
  return edit.textCursor().hasSelection();
}

// The cursor keeps its distance from the end, so a refused character does not move it.
void replaceContent(QLineEdit& edit, const QString& content) {
  // After typing x into "ab|cd" the cursor is at 3 of 5, so 2 from the end. If the filter gives
  // back "abcd", the cursor lands at 4 - 2 = 2, where it was before.
  const qsizetype fromEnd = edit.text().size() - edit.cursorPosition();
  edit.setText(content);
  edit.setCursorPosition(static_cast<int>(content.size() - fromEnd));
}

void replaceContent(QTextEdit& edit, const QString& content) {
  edit.setPlainText(content);
  // setPlainText() leaves the cursor at the start, where further typing would go. A read-only text
  // stays there, so that its beginning is in view.
  if (!edit.isReadOnly()) edit.moveCursor(QTextCursor::End);
}

// Keeps the system's style out of a line edit.
class BareStyle : public QCommonStyle {
public:
  // QWidget::setStyle() does not take ownership, so the parent has to delete the style.
  explicit BareStyle(QObject* parent) { setParent(parent); }

  void drawPrimitive(PrimitiveElement, const QStyleOption*, QPainter*, const QWidget*) const override {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    return hint == SH_LineEdit_PasswordCharacter ? u'•' : QCommonStyle::styleHint(hint, option, widget, data);
  }
};

template <class Edit>
class Editor : public Element {
public:
  Editor(State<QString> value, FieldOptions options)
      : edit(new Edit(this)), m_value(std::move(value)), m_options(std::move(options)) {
    edit->setReadOnly(m_options.readOnly);
    // Qt's own menu is off, and the request passes to the parent, where contextMenuEvent() shows
    // the kit's menu.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    setFocusProxy(edit);
    connect(edit, &Edit::textChanged, this, [this] { runAction(this, [this] { takeInput(); }); });
    m_value.listen(this, [this] { showValue(); });
    // listen() already brings the later changes, so this first reading need not make the
    // surrounding code depend on the value.
    untracked([this] { showValue(); });
    watch(this, [this] { applyColors(); });
  }

  // The child editor is deleted by the base class, after m_value and m_options are gone. A late
  // textChanged must not reach takeInput() then.
  ~Editor() override { edit->disconnect(this); }

  QString ownText() const override { return contentOf(*edit); }

  Edit* const edit;

protected:
  void arrange(const QRect& area) override {
    const TextStyle look = inheritedStyle();
    edit->setFont(look.font());
    if constexpr (std::same_as<Edit, QLineEdit>) {
      const Qt::Alignment start = QStyle::visualAlignment(edit->layoutDirection(), Qt::AlignLeft);
      edit->setAlignment(look.align == Align::center ? Qt::AlignHCenter : start);
      edit->setGeometry(area.adjusted(-2, 0, 2, 0));  // Takes back the margin that it keeps for itself.
    } else {
      edit->setGeometry(area);
    }
    applyColors();
  }

  QSize measureContent(int maxWidth) override {
    const TextStyle look = inheritedStyle();
    if constexpr (std::same_as<Edit, QLineEdit>) {
      return {std::min(maxWidth, 200), look.linePixels()};
    } else {
      // Measures a clone, because another width or font would disturb the layout of the document
      // on screen.
      const std::unique_ptr<QTextDocument> copy(edit->document()->clone());
      copy->setDefaultFont(look.font());
      copy->setDocumentMargin(0);
      copy->setTextWidth(maxWidth);
      const int line = qCeil(QFontMetricsF(look.font()).height());
      // With lines of 20 pixels, minLines 2 and maxLines 5 the height stays within 40 and 100. The
      // inner max() keeps the upper bound from falling below the lower one, which std::clamp()
      // requires.
      return {qCeil(copy->idealWidth()) + 1,
              std::clamp(qCeil(copy->size().height()), m_options.minLines * line,
                         std::max(m_options.minLines, m_options.maxLines) * line)};
    }
  }

  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) applyColors();
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    // An impossible command becomes an empty Action. The others hold a QPointer, as the editor may
    // be gone before an entry is chosen. Copy is written out below because QLineEdit::copy() is
    // const and does not fit this pointer type.
    const auto act = [this](bool possible, void (Edit::*command)()) {
      return possible ? Action([target = QPointer(edit), command] {
        if (target) (target.data()->*command)();
      })
                      : Action();
    };
    const bool writable = !edit->isReadOnly();
    showMenu(this,
             {{.label = live("uiCut"), .action = act(writable && canCopy(*edit), &Edit::cut)},
              {.label = live("uiCopy"),
               .action = canCopy(*edit) ? Action([target = QPointer(edit)] {
                 if (target) target->copy();
               })
                                        : Action()},
              {.label = live("uiPaste"), .action = act(writable, &Edit::paste)},
              {.label = live("uiSelectAll"), .action = act(true, &Edit::selectAll)}},
             event->pos());
  }

private:
  void showValue() {
    const QScopedValueRollback showing(m_showing, true);
    // Rewriting equal text would lose the cursor, the selection and the undo history. The layout
    // is still invalidated afterwards, since typing may have changed the height already.
    if (contentOf(*edit) != m_value.get()) replaceContent(*edit, m_value.get());
    invalidate();
  }

  void takeInput() {
    if (m_showing) return;
    QString input = m_options.filter ? m_options.filter(contentOf(*edit)) : contentOf(*edit);
    const QString before = m_value.get();
    if (m_options.maxLength > 0 && input.size() > m_options.maxLength) {
      // With maxLength 4, typing 5 into a full "1234" keeps "1234" instead of pushing out the last
      // digit. Pasting "123456" over "12" is cut to "1234".
      input = before.size() == m_options.maxLength ? before : input.left(m_options.maxLength);
    }
    m_value.set(input);
    // Needed even if the stored value stayed the same: the editor may still hold a character that
    // the filter or the limit refused.
    showValue();
    if (input != before && m_options.onChange) m_options.onChange(input);
  }

  void applyColors() {
    const AppTheme::LightScope light(isDrawnLight(*this));
    QPalette inks;
    inks.setColor(QPalette::Base, Qt::transparent);
    inks.setColor(QPalette::Text, foreground().resolve());
    inks.setColor(QPalette::Highlight, colors::primary.opacity(0.3).resolve());
    inks.setColor(QPalette::HighlightedText, foreground().resolve());
    edit->setPalette(inks);
  }

  State<QString> m_value;
  FieldOptions m_options;
  bool m_showing = false;
};

View singleLine(State<QString> value, const FieldOptions& options, Observable<bool> obscured) {
  auto* element = new Editor<QLineEdit>(std::move(value), options);
  QLineEdit* edit = element->edit;
  edit->setStyle(new BareStyle(element));
  edit->setFrame(false);
  // Lifts Qt's default limit of 32767 characters, so that takeInput() alone decides on the length.
  edit->setMaxLength(std::numeric_limits<int>::max());
  element->bind(std::move(obscured),
                [edit](bool now) { edit->setEchoMode(now ? QLineEdit::Password : QLineEdit::Normal); });
  return element;
}

View severalLines(State<QString> value, const FieldOptions& options) {
  auto* element = new Editor<QTextEdit>(std::move(value), options);
  QTextEdit* edit = element->edit;
  edit->setFrameShape(QFrame::NoFrame);
  edit->setAcceptRichText(false);
  edit->setTabChangesFocus(true);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Must match the margin in measureContent(), or the measured height would not fit the text.
  edit->document()->setDocumentMargin(0);
  return element;
}

}  // namespace

View editor(State<QString> value, const FieldOptions& options, Observable<bool> obscured) {
  const bool single = options.minLines == 1 && options.maxLines == 1;
  const View view = single ? singleLine(std::move(value), options, std::move(obscured))
                           : severalLines(std::move(value), options);
  if (!options.onSubmit) return view;
  // Return submits in a field of several lines too. With Shift the handler reports false and
  // leaves the key to the editor.
  return view.onKey([submit = options.onSubmit](const QKeyEvent& event) {
    const bool submits = (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
                         !(event.modifiers() & Qt::ShiftModifier);
    if (submits) submit();
    return submits;
  });
}

}  // namespace vesk
