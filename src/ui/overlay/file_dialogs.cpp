/*
 * Asks for files with Qt's own dialogs, starting in the user's pictures folder. The calls block
 * until the dialog closes, so each method returns a task that is already finished.
 */
#include "ui/overlay/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace vesk {
namespace {

class SystemFileDialogs : public FileDialogs {
public:
  Task<std::optional<QString>> pickImage() override {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), {}, picturesFolder(),
                                                      "Images (*.png *.jpg *.jpeg *.gif *.webp)");
    // Qt returns an empty path when the dialog is cancelled.
    return readyTask(path.isEmpty() ? std::nullopt : std::optional(path));
  }

  Task<std::optional<QString>> saveFile(QString suggestedName, QString extension) override {
    const QString path =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), {}, picturesFolder() + "/" + suggestedName,
                                     QString("*.%1").arg(extension));
    return readyTask(path.isEmpty() ? std::nullopt : std::optional(path));
  }

private:
  static QString picturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  }
};

}  // namespace

// Initialized at compile time, so that static initializers elsewhere can use it in any order.
constinit const Provider<FileDialogs> fileDialogsProvider{"fileDialogsProvider",
                                                          implementedBy<FileDialogs, SystemFileDialogs>};

}  // namespace vesk
