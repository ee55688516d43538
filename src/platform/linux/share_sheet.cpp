#include "platform/share_sheet.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace vesk {
namespace {

// The desktops have no common share sheet: a text is left on the clipboard, a file among the user's pictures.
class LinuxShareSheet : public ShareSheet {
public:
  Task<ShareOutcome> shareText(QString text, QString) override {
    QGuiApplication::clipboard()->setText(text);
    return readyTask(ShareOutcome{ShareOutcome::textCopied});
  }

  Task<ShareOutcome> shareFile(QString path, QString, QString) override {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QFileInfo(path).fileName());
    QFile::remove(target);
    if (!QFile::copy(path, target)) throw StateError("Could not save " + target);
    return readyTask(ShareOutcome{ShareOutcome::fileSaved, target});
  }
};

}  // namespace

constinit const Provider<ShareSheet> shareSheetProvider{"shareSheetProvider",
                                                        implementedBy<ShareSheet, LinuxShareSheet>};

}  // namespace vesk
