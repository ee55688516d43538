/*
 * Watches key presses through an event filter on the application and compares each event's target
 * with the root's window at that moment. A match starts paste(), which waits for the clipboard
 * before it opens the sheet.
 */
#include "features/shell/widget/paste_shortcut.h"

#include <QApplication>
#include <QKeyEvent>

#include "features/dialogs/widget/bottom_sheets_notifier.h"
#include "platform/clipboard.h"

namespace vesk {
namespace {

class PasteShortcut : public QObject {
public:
  PasteShortcut(Container& container, QWidget& root) : QObject(&root), m_container(container), m_root(root) {
    qApp->installEventFilter(this);  // The root has no window yet.
  }

protected:
  // A key reaches the window only when no control took it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || watched != m_root.window()) return false;
    const QKeyCombination keys = static_cast<QKeyEvent*>(event)->keyCombination();
    // The whole combination is compared, so Control+Shift+V does not count.
    if (keys != (Qt::CTRL | Qt::Key_V) && keys != (Qt::META | Qt::Key_V)) return false;
    paste();
    return true;
  }

private:
  Task<void> paste() {
    const QString text = co_await m_container.get(clipboardProvider).text();
    m_container.get(bottomSheetsNotifierProvider).showAddProfile(text);
  }

  Container& m_container;
  QWidget& m_root;
};

}  // namespace

void installPasteShortcut(Container& container, QWidget& root) {
  // The root is the QObject parent, so it deletes the filter when it is destroyed itself.
  new PasteShortcut(container, root);
}

}  // namespace vesk
